/*
 * Copies the object's plane and the capsule's ends and radius into the shadow material every
 * frame.
 */
#include "experimental/prototypes/capsule_shadow.h"

#include "engine/scene/transform.h"

namespace Torvik::Experimental {

void SimpleCapsuleShadow::Update() {
    if (!mat) {
        return;
    }
    // Being static, the property ids are made once, on the first update that has a material, and
    // shared by every instance.
    static const Engine::PropertyId planePos = "_PlanePos";
    static const Engine::PropertyId planeNormal = "_PlaneNormal";
    static const Engine::PropertyId capsuleP0 = "_CapsuleP0";
    static const Engine::PropertyId capsuleP1 = "_CapsuleP1";
    const Engine::Handle<Engine::Transform> plane = GetTransform();
    mat->SetVector(planePos, {plane->Position(), 0.0f});
    mat->SetVector(planeNormal, {plane->Up(), 0.0f});
    mat->SetVector(capsuleP0, {pos1, radius});
    mat->SetVector(capsuleP1, {pos2, radius});
}

}  // namespace Torvik::Experimental
