/*
 * Publishes tiled light culling to scripts as three functions that forward to ForwardPlusUtil,
 * with a lambda dropping the result of the one that takes a camera.
 */
#include "experimental/forward_plus/forward_plus_man.h"
#include "shell/util/util_experimental.h"

namespace Torvik::Lua::Util {

void RegisterTiledLightsFacade(UtilBuilder& util) {
    using Experimental::ForwardPlusUtil;
    // Scripts find the function by this exact string, so respelling it would break their calls.
    util.Static("IstForwardPlusSupport", &ForwardPlusUtil::IsSupport)
        .DocMember("Whether the device can run tiled light culling.")
        .Static(
            "AddForwardPlus2Camera",
            [](Engine::Handle<Engine::Camera> camera) { static_cast<void>(ForwardPlusUtil::AddForwardPlus(camera)); })
        .Names({"camera"})
        .DocMember("Gives the camera tiled light culling, in place of the one on another camera.")
        .Static("SetForwardPlusEnable", &ForwardPlusUtil::SetEnable)
        .Names({"enable"})
        .DocMember("Switches tiled light culling on or off, for the camera that has it and those given it later.");
}

}  // namespace Torvik::Lua::Util
