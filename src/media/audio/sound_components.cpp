/*
 * Two components that play interface sounds through the audio manager, both by way of `PlayOnce`.
 * One plays when it is enabled and remembers the player's ID, so that disabling it can stop the
 * sound. The other answers clicks, with a path built ahead from a short name, and may pass the
 * click on to its parent.
 */
#include "media/audio/sound_components.h"

#include <fmt/format.h>
#include <array>

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "media/audio/audio_manager.h"

namespace Framework::Audio {
namespace {

AudioManager::Player PlayOnce(const std::string& path, const std::string& group, const std::string& tag) {
    return AudioManager::Instance().PlaySound(path, group, tag, false, 1.0f, 1.0f, 0.0, 0.0f, 0.0f);
}

}  // namespace

void AudioAutoPlayer::OnEnable() {
    const AudioManager::Player player = PlayOnce(audioPath, mixerGroup.empty() ? AudioGroupName::UI : mixerGroup, "");
    // 0 stands for no player, and `OnDisable` then has nothing to stop.
    m_playerID = player ? player->ID : 0;
}

void AudioAutoPlayer::OnDisable() {
    // At shutdown the manager may have gone first, and its sounds with it.
    if (m_playerID != 0 && autoStop && AudioManager::Exists()) {
        AudioManager::Instance().StopSound(m_playerID, 0.0f);
    }
}

}  // namespace Framework::Audio

namespace Torvik {
namespace {

using Engine::Ui::EventKind;

// Indexed by `UISoundTag`, so the order must follow the enum: `UI_EFFECT` is 2 and finds the third
// name. `at` throws for a value outside it.
constexpr std::array kTagNames{"UI_NONE", "UI_CLICK", "UI_EFFECT", "UI_POP"};

// "tap" becomes "Assets/InBundle/UI/Sound/tap.wav". An empty name stays empty, which `Play` takes
// as silence.
std::string PathOf(const std::string& sound) {
    return sound.empty() ? "" : fmt::format("Assets/InBundle/UI/Sound/{0}.wav", sound);
}

}  // namespace

void ButtonSound::SetAudio(std::optional<std::string> name) {
    audioName = std::move(name).value_or("");
    // Built once here, so later changes to `audioName` alone do not reach `Play`.
    m_audioPath = PathOf(audioName);
}

void ButtonSound::Play(const std::optional<std::string>& sound) {
    // A given name counts for this call only and leaves the stored path as it is.
    if (const std::string path = sound && !sound->empty() ? PathOf(*sound) : m_audioPath; !path.empty()) {
        Framework::Audio::PlayOnce(path, Framework::Audio::AudioGroupName::UI,
                                   kTagNames.at(static_cast<std::size_t>(m_tag)));
    }
}

bool ButtonSound::Accepts(EventKind kind) const {
    return kind == EventKind::Click || kind == EventKind::Down || kind == EventKind::Up;
}

void ButtonSound::Receive(EventKind kind, Engine::Ui::Pointer& pointer) {
    // Down and up events are accepted but end here, with no sound and no passing on.
    if (kind != EventKind::Click) {
        return;
    }
    const Engine::Handle<Engine::SceneObject> owner = Owner();
    Play();
    if (!owner) {
        return;
    }
    const auto button = owner->GetComponent<Engine::Ui::Button>();
    const auto parent = owner->GetTransform()->Parent();
    // A missing or disabled button lets the click through. The search is handed the parent,
    // because this object accepts clicks itself and could be found again.
    if (parent && !(button && button->IsEnabled())) {
        Engine::Ui::Send(Engine::Ui::FindReceiver(parent->Owner(), kind), kind, pointer);
    }
}

}  // namespace Torvik
