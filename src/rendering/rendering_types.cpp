#include "rendering/rendering_types.h"

#include "base/type_registry.h"
#include "rendering/behaviours/behaviour_types.h"
#include "rendering/material/material_types.h"
#include "rendering/post/post_processing_volume_ctrl.h"

namespace Torvik::Graphics {

void RegisterRenderingTypes(Base::TypeRegistry& types) {
    RegisterBehaviourTypes(types);
    RegisterMaterialTypes(types);

    types.Class<PostProcessingVolumeCtrl>("PostProcessingVolumeCtrl")
        .StaticField("EnableMotionBlur", &PostProcessingVolumeCtrl::EnableMotionBlur)
        .StaticField("EnableBloom", &PostProcessingVolumeCtrl::EnableBloom)
        .StaticField("EnableAO", &PostProcessingVolumeCtrl::EnableAO)
        .StaticField("EnableDof", &PostProcessingVolumeCtrl::EnableDof);
}

}  // namespace Torvik::Graphics
