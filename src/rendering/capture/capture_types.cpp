/*
 * Describes the screenshot component to a type registry, under the name
 * "Torvik.Graphics.CameraCaptureTool". Actions are registered as methods, and state, the picture
 * and the last file's name and path among it, as read-only members, so a user of the registry
 * starts a capture and then learns of its end through the events.
 */
#include "rendering/capture/capture_types.h"

#include "engine/scene/scene_object.h"
#include "rendering/capture/camera_capture_tool.h"

namespace Torvik::Graphics {

void RegisterCaptureTypes(Base::TypeRegistry& types) {
    // The lambdas adapt what does not fit directly: the size becomes an engine vector, and Flip,
    // which takes a reference, gets the texture behind the handle, so it needs one that is not
    // null.
    types.Class<CameraCaptureTool, Engine::Component>("Torvik.Graphics.CameraCaptureTool")
        .Doc("Takes a screenshot after its camera has drawn, at most 720 high, and saves it under "
             "ScreenShots/ in the persistent folder.")
        .StaticProperty("outputSize", [] { return Engine::Vector2(CameraCaptureTool::OutputSize()); })
        .Static("Flip", [](Engine::Handle<Engine::Texture> texture) { CameraCaptureTool::Flip(*texture); })
        .Names({"texture"})
        .Method("Capture", &CameraCaptureTool::Capture)
        .DocMember("Starts a capture: onCaptured follows the frame after the next.")
        .Method("Clear", &CameraCaptureTool::Clear)
        .DocMember("Abandons a pending capture and frees the buffers.")
        .Method("SaveToPersist", &CameraCaptureTool::SaveToPersist)
        .Method("SaveToDisk", &CameraCaptureTool::SaveToDisk)
        .ReadOnly("capturing", &CameraCaptureTool::IsCapturing)
        .ReadOnly("outputBuffer", [](const CameraCaptureTool& self) { return self.outputBuffer; })
        .ReadOnly("outputPersistPath", [](const CameraCaptureTool& self) { return self.outputPersistPath; })
        .ReadOnly("fileName", [](const CameraCaptureTool& self) { return self.fileName; })
        .Event("onCaptured", &CameraCaptureTool::onCaptured)
        .Event("onSavedToPersist", &CameraCaptureTool::onSavedToPersist);
}

}  // namespace Torvik::Graphics
