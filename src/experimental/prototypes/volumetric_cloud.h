#pragma once

#include "engine/graphics/texture_3d.h"
#include "engine/scene/component.h"

namespace Torvik::Graphics::Experimental {

/// How one channel of the cloud noise was made.
struct ChannelInfo {
    int blockSize = 16;
};

/// The noise that a volumetric cloud is drawn from: the volume, how each of its channels was made, and a volume that
/// stands in for it while it is set.
class VolumetricCloudData final : public Engine::EngineObject {
public:
    Engine::Handle<Engine::Texture3D> _noiseTexture;
    ChannelInfo _channelInfoR;
    ChannelInfo _channelInfoG;
    ChannelInfo _channelInfoB;
    ChannelInfo _channelInfoA;
    Engine::Handle<Engine::Texture3D> exposedTexture;
};

/// Holds the data of a volumetric cloud, and does nothing else.
class VolumetricCloud final : public Engine::Component {
public:
    /// The data's `exposedTexture` while it is set, else its `_noiseTexture`; null without data.
    [[nodiscard]] Engine::Handle<Engine::Texture3D> RenderingNoise() const;

    Engine::Handle<VolumetricCloudData> _data;
};

}  // namespace Torvik::Graphics::Experimental
