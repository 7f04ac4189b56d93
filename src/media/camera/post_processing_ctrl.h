#pragma once

#include "engine/graphics/post_effects.h"

namespace Framework::Utils::EngineEx {

/// Makes the post effects of its object, if there are any, obey the switch of the whole game.
class PostProcessingCtrl final : public Engine::Component {
public:
    static inline bool PostProcessingEnable = true;
    /// Only kept for scripts to read: each controller's mode is set with `SetAntialiasing`.
    static inline bool PostProcessingEnableAntialiasing = false;

    // A change reaches the controllers on active objects at once, and the others when they are next enabled.
    static void SetPostProcessingActive(bool active);
    static void SetPostProcessingAntialiasing(bool active);

    void Reflush();
    /// Does nothing until `Reflush` has found the effects.
    void SetAntialiasing(Engine::Antialiasing mode);

private:
    void OnEnable() override { Reflush(); }

    Engine::Handle<Engine::PostEffects> m_postlayer;
};

}  // namespace Framework::Utils::EngineEx
