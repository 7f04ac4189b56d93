/*
 * Holds a camera to the mount of highest priority among those enabled, copying its position,
 * rotation and field of view in each late update. Without a mount or a camera the object stays as
 * it was.
 */
#include "engine/graphics/camera_rig.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/roster.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void CameraMount::OnEnable() {
    Roster<CameraMount>::Join(*this);
}

void CameraMount::OnDisable() {
    Roster<CameraMount>::Leave(*this);
}

Handle<CameraMount> CameraRig::LiveMount() {
    Handle<CameraMount> live;
    for (const Handle<CameraMount> mount : Roster<CameraMount>::All()) {
        // The >= lets the later of equal mounts win: priorities 5, 5, 3 give the second.
        if (!live || mount->priority >= live->priority) {
            live = mount;
        }
    }
    return live;
}

void CameraRig::LateUpdate() {
    const Handle<CameraMount> mount = LiveMount();
    const Handle<Camera> camera = Owner()->GetComponent<Camera>();
    if (mount && camera) {
        GetTransform()->SetPosition(mount->GetTransform()->Position());
        GetTransform()->SetRotation(mount->GetTransform()->Rotation());
        camera->fieldOfView = mount->fieldOfView;
    }
}

}  // namespace Engine
