/*
 * Publishes two script functions for SSDO: one adds the effect to a camera through a small
 * wrapper, the other exposes SSDOUtil's enable switch directly.
 */
#include "experimental/ssdo/ssdo.h"
#include "shell/util/util_experimental.h"

namespace Torvik::Lua::Util {
namespace {

using Experimental::SSDOUtil;

void AddSSDO2Camera(Engine::Handle<Engine::Camera> camera, float radius, float power) {
    // The cast drops whatever AddSSDO returns, so the script call has no result.
    static_cast<void>(SSDOUtil::AddSSDO(camera, radius, power));
}

}  // namespace

void RegisterOcclusionFacade(UtilBuilder& util) {
    util.Static("AddSSDO2Camera", &AddSSDO2Camera)
        .Names({"camera", "radius", "power"})
        .DocMember(
            "Adds directional occlusion with colour bleeding to the camera, with that radius and bled-light power.")
        .Static("SetSSDOEnable", &SSDOUtil::SetEnable)
        .Names({"enable"})
        .DocMember("Switches directional occlusion on every camera, and on those that get it later.");
}

}  // namespace Torvik::Lua::Util
