/*
 * Gives the type registry names and member pointers for the sound classes, then ties file
 * extensions to the code that builds assets from them. Mixers and their groups are registered
 * without a constructor, since `Mixer::Import` creates them from a file; a clip has one that takes
 * samples.
 */
#include "engine/audio/audio_types.h"

#include "engine/assets/importer.h"
#include "engine/audio/sound_source.h"

namespace Engine {

void RegisterAudioTypes(Base::TypeRegistry& types) {
    types.Class<SoundClip, EngineObject>("Engine.SoundClip")
        .Doc("A recording, held whole in memory.")
        .Constructor<const std::vector<float>&, int, int>()
        .ReadOnly("channels", &SoundClip::Channels)
        .ReadOnly("rate", &SoundClip::Rate)
        .ReadOnly("frames", &SoundClip::Frames)
        .ReadOnly("length", &SoundClip::Length)
        .Method("Samples", &SoundClip::Samples);

    types.Class<MixerGroup, EngineObject>("Engine.MixerGroup")
        .Doc("A group of a mixer that sources play through; its volume and speed multiply theirs.")
        .ReadOnly("parent", &MixerGroup::Parent)
        .ReadOnly("gain", &MixerGroup::Gain)
        .ReadOnly("speed", &MixerGroup::Speed);

    types.Class<Mixer, EngineObject>("Engine.Mixer")
        .Doc("An audio mixer: a tree of groups and named snapshots of their values.")
        .ReadOnly("groups", &Mixer::Groups)
        .Method("FindGroup", &Mixer::FindGroup)
        .Method("Exposed", &Mixer::Exposed)
        .Method("SetExposed", &Mixer::SetExposed)
        .Method("HasSnapshot", &Mixer::HasSnapshot)
        .Method("MoveTo", &Mixer::MoveTo)
        .Method("MoveToBlend", &Mixer::MoveToBlend);

    // The `{0.0}` given for `Play` repeats the default argument in its declaration, because a
    // member pointer carries no defaults. Change the two together.
    types.Class<SoundSource, Component>("Engine.SoundSource")
        .Doc("Plays one sound clip at a time.")
        .Field("clip", &SoundSource::clip)
        .Field("group", &SoundSource::group)
        .Field("volume", &SoundSource::volume)
        .Field("speed", &SoundSource::speed)
        .Field("loop", &SoundSource::loop)
        .Field("playOnEnable", &SoundSource::playOnEnable)
        .ReadOnly("isPlaying", &SoundSource::IsPlaying)
        .ReadOnly("position", &SoundSource::Position)
        .Method("Play", &SoundSource::Play, {0.0})
        .Method("Stop", &SoundSource::Stop);

    // One file makes one clip: its constructor decodes the bytes, and throws if it cannot.
    AddImporter<SoundClip>({".wav", ".ogg", ".flac"}, [](AssetFile& file) { file.Create<SoundClip>(file.Bytes()); });
    // `Import` takes the file itself, because it creates several objects in it: the mixer and one
    // for each group.
    AddImporter<Mixer>({".mixer"}, &Mixer::Import);
}

}  // namespace Engine
