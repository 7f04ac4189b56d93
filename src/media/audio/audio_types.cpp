/*
 * Describes the audio classes, enums and functions to the type registry, under the names that
 * scripts use. `RegisterAudioTypes` is the one entry point: it runs a helper for each area and
 * then connects the volume setting to the manager. Most entries bind a C++ member directly; small
 * wrappers step in where a script's arguments differ from the C++ ones, as with a nil tag. The
 * quoted names are separate from the C++ identifiers, so renaming a member leaves scripts alone,
 * while changing a string breaks those that use it.
 */
#include "media/audio/audio_types.h"

#include "media/audio/audio_code_plugin.h"
#include "media/audio/audio_manager.h"
#include "media/audio/sound_components.h"
#include "script/script_hooks.h"

namespace Framework::Audio {
namespace {

using Base::Select;
using Source = Engine::Handle<Engine::SoundSource>;
using Text = const std::string&;
/// Scripts write nil for "no tag".
using Tag = const std::optional<std::string>&;

// The groups come from `kAll`, so a name added there is registered here without further work. The
// snapshots have no such array: a new one must also be added to the list in the second loop. Each
// constant's value is its own name, so `BGM` holds "BGM".
void RegisterNames(Base::TypeRegistry& types) {
    auto groups = types.Class<AudioGroupName>("Framework.Audio.AudioGroupName").Doc("The names of the mixer's groups.");
    for (const std::string name : AudioGroupName::kAll) {
        groups.Constant(name, name);
    }
    auto snapshots = types.Class<AudioSnapshotName>("Framework.Audio.AudioSnapshotName")
                         .Doc("The names of the mixer's snapshots that scripts use.");
    for (const std::string name :
         {AudioSnapshotName::UI_Common, AudioSnapshotName::Battle_Common, AudioSnapshotName::Battle_Ult}) {
        snapshots.Constant(name, name);
    }
    types.Class<AudioLoader>("Framework.Audio.AudioLoader")
        .Doc("Loads sound clips for the audio manager.")
        .Constructor<>();
}

// Members bound as `ReadOnly` have to be changed by other means. The group, for one, is read
// through `groupName` but set through `SetAudioMixer`, and `ID` is what `AudioManager::GetSound`
// looks a sound up by, so scripts may not overwrite it.
void RegisterPlayers(Base::TypeRegistry& types) {
    types.Class<AudioPlayer>("Framework.Audio.AudioPlayer")
        .Doc("Plays one clip at a time on one source.")
        .Constructor<Source>()
        .Event("OnStop", &AudioPlayer::OnStop)
        .Property("OnStopAction", &AudioPlayer::OnStopAction)
        .ReadOnly("ID", &AudioPlayer::ID)
        .Property("soundTag", &AudioPlayer::soundTag)
        .ReadOnly("groupName", &AudioPlayer::groupName)
        .ReadOnly("volume_scale", &AudioPlayer::volume_scale)
        .Method("PushAnimQuestAsync", &AudioPlayer::PushAnimQuestAsync)
        .Method("PushAudioQuest", &AudioPlayer::PushAudioQuest)
        .Method("Tick", &AudioPlayer::Tick)
        .Method("Stop", &AudioPlayer::Stop)
        .Method("FadeOut", &AudioPlayer::FadeOut)
        .Method("SetPlayerSpeed", &AudioPlayer::SetPlayerSpeed)
        .Method("SetPlayerPaused", &AudioPlayer::SetPlayerPaused)
        .Method("SetAudioMixer", &AudioPlayer::SetAudioMixer)
        .Method("Dispose", &AudioPlayer::Dispose);

    // The constructor's single default stands for its last parameter, the mixer group, so a script
    // may pass just the two sources.
    types.Class<DoubleAudioPlayer>("Framework.Audio.DoubleAudioPlayer")
        .Doc("Cross-fades from one clip to the next between two sources.")
        .Constructor<Source, Source, AudioManager::Group>({nullptr})
        .Property("soundTag", &DoubleAudioPlayer::soundTag)
        .ReadOnly("audioPath", &DoubleAudioPlayer::audioPath)
        .ReadOnly("volume_scale", &DoubleAudioPlayer::volume_scale)
        .Method("PushAudioQuestAsync", &DoubleAudioPlayer::PushAudioQuestAsync)
        .Method("PushAudioQuest", &DoubleAudioPlayer::PushAudioQuest)
        .Method("Tick", &DoubleAudioPlayer::Tick)
        .Method("FadeOut", &DoubleAudioPlayer::FadeOut)
        .Method("Stop", &DoubleAudioPlayer::Stop)
        .Method("Dispose", &DoubleAudioPlayer::Dispose);
}

// Turns a nil tag into the empty string, which the manager takes as no tag. It is a free function
// with the manager as its first parameter, so that it can be registered like a method. The other
// arguments pass through unchanged and in the same order.
AudioManager::Player PlaySound(AudioManager& self, Text path, Text group, Tag tag, bool looping, float volume,
                               float speed, double startTime, float cooldown, float fadeOut) {
    return self.PlaySound(path, group, tag.value_or(""), looping, volume, speed, startTime, cooldown, fadeOut);
}

// The braced lists after a method are defaults for its last parameters. `PlaySound` has nine after
// `self` and seven defaults, so only path and group are required: the tag falls back to nil,
// looping to false, volume and speed to 1, and the start time, cooldown and fade to 0. A parameter
// added to a method in C++ therefore needs its list checked, and for `PlaySound` the `Names` list
// as well. `Select` names the signature where a method is overloaded, since its bare address would
// be ambiguous.
void RegisterManager(Base::TypeRegistry& types) {
    using Manager = AudioManager;
    auto manager = types.Class<Manager>("Framework.Audio.AudioManager")
                       .Doc("Plays music, ambience, effects and voices by path, through the mixer.");
    // A lambda, so that `Instance` is called when the property is read and not while this chain is
    // built. That matters because the manager's constructor loads the mixer and can throw.
    manager.StaticProperty("Instance", [] { return Base::Share(&Manager::Instance()); })
        .Constant("BGM_LRU_CAPACITY", Manager::BGM_LRU_CAPACITY)
        .Constant("ENV_LRU_CAPACITY", Manager::ENV_LRU_CAPACITY)
        .Constant("SOUND_LRU_CAPACITY", Manager::SOUND_LRU_CAPACITY)
        .Constant("ENABLE_LRU", Manager::ENABLE_LRU)
        .ReadOnly("rootTrans", &Manager::rootTrans)
        .Property("isSkip", &Manager::isSkip)
        .Method("Dispose", &Manager::Dispose)
        .Method("Tick", &Manager::Tick)
        .Method("PlaySound", &PlaySound, {nullptr, false, 1.0, 1.0, 0.0, 0.0, 0.0})
        .Names({"path", "group", "tag", "looping", "volume", "speed", "startTime", "cooldown", "fadeOut"})
        .Method("StopSound", Select<void(int, float)>(&Manager::StopSound), {0.0})
        .Method("StopSound", [](Manager& self, Tag tag, float fade) { self.StopSound(tag.value_or(""), fade); }, {0.0})
        .Method("StopAllSounds", &Manager::StopAllSounds)
        .Method("StopGroupSounds", &Manager::StopGroupSounds)
        .Method("GetSound", Select<Manager::Player(int) const>(&Manager::GetSound))
        .Method("GetSound", Select<Manager::Player(Text) const>(&Manager::GetSound))
        .Method("PlayBGM", &Manager::PlayBGM, {0.0, 1.0, 1.0, 0.0})
        .Method("PlayBGMSync", &Manager::PlayBGMSync, {0.0, 1.0, 1.0, 0.0})
        .Method("StopBGM", &Manager::StopBGM, {0.0})
        .Method("PlayEnvironmental", &Manager::PlayEnvironmental, {0.0, 1.0, 1.0, 0.0})
        .Method("StopEnvironmental", &Manager::StopEnvironmental, {0.0})
        .Method("SetVolumeScale", &Manager::SetVolumeScale)
        .Method("GetVolumeScale", Select<float(std::string_view) const>(&Manager::GetVolumeScale))
        .Method("GetVolumeScale", Select<float(Manager::Group) const>(&Manager::GetVolumeScale))
        .Method("GetMixer", &Manager::GetMixer)
        .Method("GetMixerGroup", &Manager::GetMixerGroup)
        .Method("AllMixerGroups", &Manager::AllMixerGroups)
        .Method("GetFloat", &Manager::GetFloat)
        .Method("SetFloat", &Manager::SetFloat)
        .Method("TransitionTo", &Manager::TransitionTo)
        .Method("TransitionToSnapshots", &Manager::TransitionToSnapshots)
        .Method("AddResRef", &Manager::AddResRef)
        .Method("ReduceResRef", &Manager::ReduceResRef)
        .Method("ReleaseRes", &Manager::ReleaseRes);
    // Adds one property for each group, such as `MixerGroup_BGM`. The lambda may keep the bare
    // pointer, because the names are string literals and live as long as the program. The group
    // itself is looked up when the lambda runs.
    for (const char* name : AudioGroupName::kAll) {
        manager.ReadOnly(fmt::format("MixerGroup_{}", name),
                         [name](Manager& self) { return self.GetMixerGroup(name); });
    }
}

// The second template argument names the engine's component class as the base of both components.
// Their fields are bound by member pointer, under the same names as in C++.
void RegisterComponents(Base::TypeRegistry& types) {
    using Torvik::ButtonSound;
    using enum UISoundTag;
    types.Class<AudioAutoPlayer, Engine::Component>("Framework.Audio.AudioAutoPlayer")
        .Doc("Plays a sound whenever it is enabled.")
        .Field("audioPath", &AudioAutoPlayer::audioPath)
        .Field("mixerGroup", &AudioAutoPlayer::mixerGroup)
        .Field("autoStop", &AudioAutoPlayer::autoStop);

    types
        .Enum<UISoundTag>("Framework.Audio.UISoundTag",
                          {{"UI_NONE", UI_NONE}, {"UI_CLICK", UI_CLICK}, {"UI_EFFECT", UI_EFFECT}, {"UI_POP", UI_POP}})
        .Doc("The UI's sound tags: a sound replaces the last one of its tag.");
    types.Class<ButtonSound, Engine::Component>("Torvik.ButtonSound")
        .Doc("Plays a sound when its object is clicked.")
        .Field("m_tag", &ButtonSound::m_tag)
        .Field("audioName", &ButtonSound::audioName)
        .Method("SetAudio", &ButtonSound::SetAudio)
        .Method("Play", &ButtonSound::Play);
}

// Each mode is paired with its enumerator, so the order of this table does not affect the values.
// `MODE_COUNT` is registered like the rest, and a script that walks the enum will meet it too. The
// plugin's functions are static and take no instance.
void RegisterSpeech(Base::TypeRegistry& types) {
    using Torvik::Audio::AudioCodeMode;
    using Torvik::Audio::AudioCodePlugin;
    using enum Torvik::Audio::AudioCodeMode;
    // clang-format off
    types.Enum<AudioCodeMode>("Torvik.Audio.AudioCodeMode", {
        {"MR475", MR475}, {"MR515", MR515}, {"MR59", MR59}, {"MR67", MR67}, {"MR74", MR74}, {"MR795", MR795},
        {"MR102", MR102}, {"MR122", MR122}, {"MRDTX", MRDTX}, {"MODE_COUNT", MODE_COUNT}}).Doc("The rates of the speech codec.");
    // clang-format on
    types.Class<AudioCodePlugin>("Torvik.Audio.AudioCodePlugin")
        .Doc("Encodes and decodes speech for scripts.")
        .Constant("IMPORT_NAME", std::string(AudioCodePlugin::IMPORT_NAME))
        .Static("Compress", &AudioCodePlugin::Compress)
        .Static("Decompress", &AudioCodePlugin::Decompress)
        .Static("CreateAudioClip", &AudioCodePlugin::CreateAudioClip);
}

// Looks the manager up on each call instead of holding on to it. The result of `SetVolumeScale` is
// dropped, so a setting for an unknown group passes without notice.
void ApplyVolumeSetting(Text group, float scale) {
    AudioManager::Instance().SetVolumeScale(group, scale);
}

}  // namespace

void RegisterAudioTypes(Base::TypeRegistry& types) {
    RegisterNames(types);
    RegisterPlayers(types);
    RegisterManager(types);
    RegisterComponents(types);
    RegisterSpeech(types);
    // Added with `+=`, which leaves handlers that are already on the hook in place.
    Torvik::Lua::ScriptHooks::Get().volumeScale += &ApplyVolumeSetting;
}

}  // namespace Framework::Audio
