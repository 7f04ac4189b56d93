/*
 * Adds the `MegaShadow...` operations to the utility's type entry. Most pass straight to the
 * shadow manager or caster class, while the two that work on a scene object first resolve their
 * node through `Target`.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "base/errors.h"
#include "experimental/massive_shadows/shadow_caster.h"
#include "experimental/massive_shadows/shadow_manager.h"
#include "shell/util/util.h"
#include "shell/util/util_experimental.h"

namespace Torvik::Lua::Util {
namespace {

using Experimental::MShadowCaster;
using Experimental::MShadowManager;

Engine::SceneObject& Target(Node node) {
    // A node may be a component or the object itself, so a component is first traced to its owner.
    if (const auto component = node.As<Engine::Component>()) {
        return *component->Owner();
    }
    const auto object = node.As<Engine::SceneObject>();
    // Testing `node` first keeps a null node away from `node->Name()`; it falls through to
    // `Require` and gets that error instead.
    if (node && !object) {
        throw std::invalid_argument(fmt::format("\"{}\" is neither a scene object nor a component", node->Name()));
    }
    return Base::Require(object, "the shadow caster's object");
}

void MegaShadowAddCasterToGameObject(Node node) {
    Target(node).AddComponent<MShadowCaster>();
}

void MegaShadowRemoveCasterFromGameObject(Node node) {
    Engine::Destroy(Target(node).GetComponent<MShadowCaster>());
}

}  // namespace

void RegisterMassiveShadowsFacade(UtilBuilder& util) {
    // The lambda fixes the argument of `Init`, so scripts call this one without any. Each `Names`
    // call labels the parameters of the operation just before it and has to stay directly behind
    // it.
    util.Static("MegaShadowInit", [] { MShadowManager::Init(false); })
        .Static("MegaShadowRelease", &MShadowManager::Release)
        .Static("MegaShadowSetLightDir", &MShadowCaster::SetLightDirection)
        .Names({"x", "y", "z"})
        .Static("MegaShadowSetYOffset", &MShadowManager::SetYOffset)
        .Names({"y"})
        .Static("MegaShadowAddCasterToGameObject", &MegaShadowAddCasterToGameObject)
        .Names({"gameObject"})
        .Static("MegaShadowRemoveCasterFromGameObject", &MegaShadowRemoveCasterFromGameObject)
        .Names({"gameObject"});
}

}  // namespace Torvik::Lua::Util
