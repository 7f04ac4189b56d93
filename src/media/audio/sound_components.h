#pragma once

#include <optional>
#include <string>

#include "engine/ui/events.h"

namespace Framework::Audio {

/// Plays a sound whenever it is enabled.
class AudioAutoPlayer final : public Engine::Component {
public:
    std::string audioPath;
    /// Empty stands for "UI".
    std::string mixerGroup;
    /// Whether disabling it stops the sound.
    bool autoStop = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_playerID = 0;
};

/// The names are sound tags: a sound replaces the last one of its kind.
enum class UISoundTag { UI_NONE = 0, UI_CLICK = 1, UI_EFFECT = 2, UI_POP = 3 };

}  // namespace Framework::Audio

namespace Torvik {

/// Plays a sound of the UI's folder when its object is clicked. Unless the object is an enabled button, the click then
/// goes on to the objects above it.
class ButtonSound final : public Engine::Component, public Engine::Ui::Listener {
public:
    Framework::Audio::UISoundTag m_tag = Framework::Audio::UISoundTag::UI_CLICK;
    /// Read before the first frame; after that, use `SetAudio`.
    std::string audioName;

    /// No name, or an empty one, makes clicks silent.
    void SetAudio(std::optional<std::string> name);
    /// Without a name, plays the click's sound.
    void Play(const std::optional<std::string>& sound = {});

    [[nodiscard]] bool Accepts(Engine::Ui::EventKind kind) const override;
    void Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) override;

private:
    void Start() override { SetAudio(audioName); }

    /// Empty for none.
    std::string m_audioPath;
};

}  // namespace Torvik
