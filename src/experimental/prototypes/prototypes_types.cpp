/*
 * Publishes the prototype components and the cloud data types to the type registry, one chain of
 * calls for each type. Docs follow the member they describe, and the dotted names are strings
 * independent of the C++ namespaces.
 */
#include "experimental/prototypes/prototypes_types.h"

#include "base/type_registry.h"
#include "experimental/prototypes/capsule_shadow.h"
#include "experimental/prototypes/fur_dynamic.h"
#include "experimental/prototypes/volumetric_cloud.h"

namespace Torvik::Experimental {

void RegisterPrototypesTypes(Base::TypeRegistry& types) {
    // The fields are plain because Update reads them afresh each frame, so a change shows at the
    // next one.
    types.Class<SimpleCapsuleShadow, Engine::Component>("Torvik.Experimental.SimpleCapsuleShadow")
        .Doc("Feeds a material that shades its object's plane under a capsule: the plane, and the capsule's ends.")
        .Field("pos1", &SimpleCapsuleShadow::pos1)
        .DocMember("One end of the capsule, in the world's space.")
        .Field("pos2", &SimpleCapsuleShadow::pos2)
        .Field("radius", &SimpleCapsuleShadow::radius)
        .Field("mat", &SimpleCapsuleShadow::mat)
        .DocMember("Gets \"_PlanePos\", \"_PlaneNormal\", \"_CapsuleP0\" and \"_CapsuleP1\" every frame; nothing while "
                   "it is nil.");

    // A mesh of 1000 vertices gets 2000 records, 80000 bytes. The buffer is read-only because
    // OnDisable unbinds target 1 only if it still holds this very buffer; one swapped in from
    // outside would leave the first bound. mr is read on enabling, so a new renderer needs the
    // component enabled again.
    types.Class<FurDynamic, Engine::Component>("Torvik.Experimental.FurDynamic")
        .Doc("Gives a renderer's fur shader a buffer of two 40-byte records a vertex, as random-write target 1.")
        .Field("mr", &FurDynamic::mr)
        .DocMember("A skinned renderer, or a mesh renderer.")
        .ReadOnly("buffer", &FurDynamic::buffer)
        .DocMember("While it is enabled on a renderer with a mesh; disabling it unbinds and disposes of it.");

    using namespace Graphics::Experimental;
    types.Record<ChannelInfo>("Torvik.Graphics.Experimental.ChannelInfo")
        .Doc("How one channel of a cloud's noise was made.")
        .Field("blockSize", &ChannelInfo::blockSize);
    // Unlike the components here, this class registers a constructor, as it is a data object and
    // not part of a scene object.
    types.Class<VolumetricCloudData, Engine::EngineObject>("Torvik.Graphics.Experimental.VolumetricCloudData")
        .Doc("The noise volume of a volumetric cloud, its channels, and a volume that stands in for it.")
        .Constructor<>()
        .Field("_noiseTexture", &VolumetricCloudData::_noiseTexture)
        .Field("_channelInfoR", &VolumetricCloudData::_channelInfoR)
        .Field("_channelInfoG", &VolumetricCloudData::_channelInfoG)
        .Field("_channelInfoB", &VolumetricCloudData::_channelInfoB)
        .Field("_channelInfoA", &VolumetricCloudData::_channelInfoA)
        .Field("exposedTexture", &VolumetricCloudData::exposedTexture);
    // _renderingNoise is published through a getter, so the choice between the two textures is not
    // a stored field that could be set.
    types.Class<VolumetricCloud, Engine::Component>("Torvik.Graphics.Experimental.VolumetricCloud")
        .Doc("Holds a volumetric cloud's data, and does nothing else.")
        .Field("_data", &VolumetricCloud::_data)
        .ReadOnly("_renderingNoise", &VolumetricCloud::RenderingNoise)
        .DocMember("The data's exposedTexture while it is set, else its _noiseTexture.");
}

}  // namespace Torvik::Experimental
