#pragma once

#include "engine/assets/scene_loader.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace Torvik::Graphics {

/// Dims and restores the whole scene's lighting through the global colours "_MainLightMultiplier" and
/// "_EnvironmentMultiplier", which it writes every frame. Requests that are not forced are counted: the scene brightens
/// only once each `LightsOff` has had its `LightsOn`. Each move covers a share of the remaining way per frame, whatever
/// the frame's length. A factor or colour that is not finite throws, and changes nothing. Every scene load and change
/// of the active scene puts both back to white and forgets the requests. It survives scene loads. Main thread only.
class ControlCenter final : public Engine::Component {
public:
    /// The one in force, or null.
    [[nodiscard]] static Engine::Handle<ControlCenter>& current();
    /// A new object "ControlCenter" with the component. While another is in force it destroys itself.
    static Engine::Handle<ControlCenter> Create();

    /// Both colours go to (offFactor, offFactor, offFactor, 1).
    void LightsOff(float speed, float offFactor, bool force);
    /// A forced request leaves one outstanding; one that is not forced moves only if none is outstanding.
    void LightsOff(float speed, Engine::Color targetEnvironmentMultiplier, Engine::Color targetMainLightMultiplier,
                   bool force);
    /// Back to white once no request is outstanding, or at once if forced.
    void LightsOn(float speed, bool force);
    /// Moves to these colours, leaving the requests as they are.
    void SetLightLerpTarget(Engine::Color targetEnvironmentMultiplier, Engine::Color targetMainLightMultiplier,
                            float speed);

    [[nodiscard]] int lightsOffCount() const noexcept { return _lightsOffCount; }
    [[nodiscard]] bool isLerping() const noexcept { return _isLerping; }

    Engine::Color environmentMultiplier = Engine::kWhite;
    Engine::Color mainLightMultiplier = Engine::kWhite;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void Reset();
    void OnSceneLoaded(Engine::Handle<Engine::Scene> scene, Engine::SceneLoadMode mode);
    void OnActiveSceneChanged(const std::string& previous, Engine::Handle<Engine::Scene> scene);
    void Publish() const;

    Engine::Color _targetEnvironmentMultiplier = Engine::kWhite;
    Engine::Color _targetMainLightMultiplier = Engine::kWhite;
    bool _isLerping = false;
    float _lerpSpeed = 0.0f;
    int _lightsOffCount = 0;
    bool _isValid = false;
};

}  // namespace Torvik::Graphics
