/*
 * Turns a child object to face along the light, takes a square from its axes and casts that square
 * onto the ground. The results stay in the members, where m_corners is meaningful only while
 * isGoodPlaneIntersect is true. Two free functions find an object's renderers and count their
 * sub-meshes.
 */
#include "experimental/massive_shadows/shadow_projector.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_renderer.h"

namespace Torvik::Experimental {

using Engine::Handle;
using Engine::SceneObject;

void ShadowProjector::CalculateShadowGeometry(SceneObject& owner, Engine::Vector3 cameraPoint, Engine::Vector3 light,
                                              const Engine::Plane& ground, float lift) {
    if (!CamObject) {
        CamObject = Engine::Create<SceneObject>("Cam");
        CamObject->GetTransform()->SetParent(owner.GetTransform(), false);
        CamObject->GetTransform()->SetLocalPlacement(Engine::Vector3(0.0f), Engine::kIdentityRotation,
                                                     Engine::Vector3(1.0f));
    }
    const Handle<Engine::Transform> cam = CamObject->GetTransform();
    cam->SetPosition(cameraPoint);
    // A zero light keeps the camera unturned, and one straight up or down turns it the shortest way from +Z.
    cam->SetRotation(Engine::LookRotation(light));
    // Up and Right are read after the rotation, which makes the square face along the light. With
    // a shadowSize of 2 it is 4 units wide and 4 high.
    m_origincorner = SquareCorners(cam->Position(), cam->Up(), cam->Right(), shadowSize);
    isGoodPlaneIntersect = CastOnGround(m_origincorner, light, ground, lift, m_corners);
}

void ShadowProjector::DestroyCamObject() {
    if (CamObject) {
        Engine::DestroyNow(CamObject);
    }
    // Emptied so that the next CalculateShadowGeometry makes a new child.
    CamObject = nullptr;
}

std::vector<Handle<Engine::Renderer>> CollectShadowRenderers(const SceneObject& object) {
    std::vector<Handle<Engine::Renderer>> renderers;
    for (const Handle<Engine::Renderer> renderer :
         object.GetComponents<Engine::Renderer>(SceneObject::Search::ActiveChildren)) {
        // Other kinds of renderer are left out; SubMeshCount would answer 0 for them.
        if (renderer.As<Engine::MeshRenderer>() || renderer.As<Engine::SkinnedRenderer>()) {
            renderers.push_back(renderer);
        }
    }
    return renderers;
}

int SubMeshCount(Handle<Engine::Renderer> renderer) {
    if (const auto plain = renderer.As<Engine::MeshRenderer>(); plain && plain->mesh) {
        return plain->mesh->SubMeshCount();
    }
    if (const auto skinned = renderer.As<Engine::SkinnedRenderer>(); skinned && skinned->mesh) {
        return skinned->mesh->SubMeshCount();
    }
    return 0;
}

}  // namespace Torvik::Experimental
