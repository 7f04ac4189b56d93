/*
 * Resolves which noise volume a cloud draws with; the result can be null, so callers must check
 * it.
 */
#include "experimental/prototypes/volumetric_cloud.h"

namespace Torvik::Graphics::Experimental {

Engine::Handle<Engine::Texture3D> VolumetricCloud::RenderingNoise() const {
    if (!_data) {
        return nullptr;
    }
    return _data->exposedTexture ? _data->exposedTexture : _data->_noiseTexture;
}

}  // namespace Torvik::Graphics::Experimental
