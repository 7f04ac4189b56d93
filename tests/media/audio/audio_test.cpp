/*
 * Plays pure tones through the audio manager and measures in the mixed output how loud each one
 * is. The fixture writes the sound files, launches them with a mixer description and listens to
 * the device, which renders offline. Tests give their orders in scripts, let time pass in frames
 * of fixed length and then compare the levels of three pitches, so that fades, speeds and volumes
 * show as numbers. Reference counts, the number of sound sources and the log show whether
 * everything is given back. The last two tests do without the tones and set up a bad mixer and a
 * missing device.
 */
#include <complex>
#include <numbers>

#include "../../resources/content.h"
#include "encoders.h"
#include "engine/audio/sound_device.h"
#include "engine/loop/frame_loop.h"
#include "engine/ui/widgets/button.h"
#include "media/audio/audio_manager.h"
#include "media/audio/sound_components.h"
#include "media/media_types.h"
#include "resources/resources_types.h"
#include "script/preferences/c_game_setting.h"
#include "support/lua_fixture.h"

namespace {

using namespace testing;
using Framework::Audio::AudioManager;

constexpr double kTurn = 2.0 * std::numbers::pi;
// Three tones at full level add up to 0.75 at most, within the range of -1 to 1.
constexpr float kAmplitude = 0.25f;
/// Holds whole periods of every tone, so that none leaks into another's level.
constexpr float kFrame = 0.05f;
// Speeds in the tests turn one tone into another: 400 * 2.5 = 1000 and 1000 * 0.4 = 400. One frame
// of 0.05 seconds holds 20, 50 and 80 periods of them.
constexpr int kLow = 400;
constexpr int kMid = 1000;
constexpr int kHigh = 1600;

constexpr const char* kMixer = R"({
    "groups": [{"name": "Master", "groups": [
        {"name": "BGM"}, {"name": "Effect"}, {"name": "UI"}, {"name": "Environmental"}, {"name": "Voice"}]}],
    "exposed": {"all": "Master.volume", "music": "BGM.volume"},
    "snapshots": {"loud": {}, "soft": {"BGM.volume": -20}, "slow": {"BGM.speed": 0.4}}})";

auto About(float level) {
    return FloatNear(level, 0.03f);
}

/// Tones of one second, a script that can play them, and an ear on the mixed output.
class Audio : public Testing::DeviceTest {
protected:
    void SetUp() override {
        // The files must be in place before the script asks for the manager, which reads its mixer
        // from them when it is created.
        Testing::Files files{{AudioManager::kMixerPath, kMixer},
                             {"S/low.wav", Tone(kLow, "tone.wav")},
                             {"S/mid.ogg", Tone(kMid, "tone.ogg")},
                             {"Other/high.wav", Tone(kHigh, "tone.wav")},
                             {"Assets/InBundle/UI/Sound/click.wav", Tone(kHigh, "tone.wav")},
                             {"S/corrupt.wav", "RIFF and then nothing of use"}};
        Launch(files);
        Engine::SoundDevice::OnMixed() += m_ear;
        lua.Run(R"(audio = Framework.Audio.AudioManager.Instance
                   LOW, MID, HIGH = "S/low.wav", "S/mid.ogg", "Other/high.wav")");
    }
    // The device outlives the fixture, so the listener has to be taken off again.
    void TearDown() override { Engine::SoundDevice::OnMixed() -= m_ear; }

    std::string Tone(int hertz, const std::string& name) {
        Sample::WriteSound(workshop / name, 1.0,
                           [=](double time) { return kAmplitude * std::sin(kTurn * hertz * time); });
        return workshop.Read(name);
    }

    /// Frames, ticked as the game does.
    void Pass(float seconds, float tick = kFrame) {
        // The manager gets a time step of its own, so a test can hold it at 0 while frames and
        // output go on. The same action is removed below, or the next call would tick twice a
        // frame.
        const Base::Action<> late = [tick] { AudioManager::Instance().Tick(tick); };
        Engine::OnPhase(Engine::Phase::AnimationJobs) += late;
        // Rounding matters, as a quotient of two floats may fall just below the whole number of
        // frames.
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            Engine::StepFrame(kFrame);
        }
        Engine::OnPhase(Engine::Phase::AnimationJobs) -= late;
    }

    /// How loud that tone was in the last frame, against how it was recorded.
    [[nodiscard]] float Level(int hertz) const {
        const std::size_t frames = m_mixed->size() / 2;
        std::complex<double> sum;
        for (std::size_t i = 0; i < frames; ++i) {
            // One term of a Fourier sum, over the left of two interleaved channels. A tone of
            // amplitude 0.25 adds up to 0.125 per sample, and 2 * 0.125 / 0.25 gives a level of 1;
            // tones with other whole periods cancel out.
            sum += std::polar(1.0, kTurn * hertz * i / Engine::SoundDevice::kOfflineRate) * double{(*m_mixed)[2 * i]};
        }
        return frames == 0 ? 0.0f : static_cast<float>(2.0 * std::abs(sum) / frames / kAmplitude);
    }
    [[nodiscard]] std::array<float, 3> Levels() const { return {Level(kLow), Level(kMid), Level(kHigh)}; }
    static auto Are(float low, float mid, float high) { return ElementsAre(About(low), About(mid), About(high)); }

    static int References(const std::string& path) {
        // The reference taken by the load is returned before the count is read, so the number is
        // what others hold.
        const Ilvo::ResourcePtr resource = Testing::Manager().Load(path, Base::TypeOf<Engine::SoundClip>());
        resource->Release();
        return resource->count;
    }
    static std::size_t Sources() {
        return AudioManager::Instance().rootTrans->Owner()->GetComponents<Engine::SoundSource>().size();
    }

    Testing::Lua lua{&Ilvo::RegisterResourcesTypes, &Framework::RegisterMediaTypes};

private:
    std::shared_ptr<std::vector<float>> m_mixed = std::make_shared<std::vector<float>>();
    // The listener shares ownership of the buffer and is kept as a member, so that the same action
    // can be added and removed. Each mix replaces the one before, which is why a level describes
    // the last frame.
    const Base::Action<std::span<const float>> m_ear = [mixed = m_mixed](std::span<const float> samples) {
        mixed->assign(samples.begin(), samples.end());
    };
};

TEST_F(Audio, TwoTonesCrossFadeInStraightLinesAndTheMusicFadesOut) {
    lua.Run("assert(audio:PlayBGMSync(LOW).length == 1)");
    // Longer than the clip of 1 second, so a full level shows that music loops.
    Pass(1.5f);
    EXPECT_THAT(Levels(), Are(1, 0, 0));

    lua.Run("audio:PlayBGMSync(MID, 2, 0.8)");
    // Half a second is a quarter of the fade, so at 0.25 Low is at 0.75 and Mid at 0.8 * 0.25 =
    // 0.2. The second 1.0 checks that the levels stay there.
    for (const float progress : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}) {
        Pass(0.5f);
        EXPECT_THAT(Levels(), Are(1 - progress, 0.8f * progress, 0)) << progress;
    }

    lua.Run("audio:StopBGM(1)");
    Pass(0.5f);
    EXPECT_THAT(Levels(), Are(0, 0.4f, 0));
    // Mid is still the current path while it fades out, so asking for it again does not bring it
    // back.
    lua.Run("audio:PlayBGM(MID)");
    Pass(1.0f);
    EXPECT_THAT(Levels(), Are(0, 0, 0)) << "a repeated path is ignored";
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Audio, OnlyTheLastRequestForMusicIsHeard) {
    lua.Run("audio:PlayBGM(LOW); audio:PlayBGM(HIGH); audio:PlayBGM(MID)");
    Pass(0.5f);
    EXPECT_THAT(Levels(), Are(0, 1, 0));

    lua.Run("audio:PlayBGMSync(LOW, 2)");
    Pass(0.5f);
    lua.Run("audio:PlayBGMSync(HIGH, 0)");
    Pass(0.2f);
    EXPECT_THAT(Levels(), Are(0, 0, 1)) << "a cut silences both halves of a cross-fade";

    // Both the music and the sound are stopped while their clips are still loading, so nothing may
    // start when the loads arrive.
    lua.Run("audio:PlayBGM(LOW); audio:StopBGM(0.2); audio:StopSound(audio:PlaySound(MID, 'UI', nil, true).ID, 1)");
    Pass(0.5f);
    EXPECT_THAT(Levels(), Are(0, 0, 0)) << "a fade-out cancels what is still loading";
}

TEST_F(Audio, ATaggedSoundIsReplacedUnlessTheNewOneIsRefused) {
    // The last argument is a cooldown of 1 second for this path, and after 0.5 seconds it still
    // holds.
    lua.Run("first = audio:PlaySound(LOW, 'Effect', 'line', true, 1, 1, 0, 1).ID");
    Pass(0.5f);
    // Three refusals: the cooldown, a group that the mixer lacks, and a group whose volume is next
    // to nothing. None may touch the sound that owns the tag.
    lua.Run(R"(assert(audio:PlaySound(LOW, 'Effect', 'line') == nil, 'cooling down')
               assert(audio:PlaySound(MID, 'Nowhere', 'line') == nil)
               audio:SetVolumeScale('Voice', 0.0499)
               assert(audio:PlaySound(MID, 'Voice', 'line') == nil and audio:GetSound('line').ID == first))");
    EXPECT_THAT(Levels(), Are(1, 0, 0));

    // The refused sounds have used up no number, hence first + 1. The last argument fades the
    // replaced sound out over 1 second, while the new one is at its volume of 0.5 from the start.
    lua.Run("assert(audio:PlaySound(MID, 'Effect', 'line', true, 0.5, 1, 0, 0, 1).ID == first + 1)");
    Pass(0.55f);
    EXPECT_THAT(Levels(), Are(0.5f, 0.5f, 0));
    Pass(0.55f);
    EXPECT_THAT(Levels(), Are(0, 0.5f, 0));

    // Without a fade the replaced sound is silent at once.
    lua.Run("assert(audio:GetSound(first) == nil); audio:PlaySound(LOW, 'Effect', 'line', true)");
    Pass(0.3f);
    EXPECT_THAT(Levels(), Are(1, 0, 0));
    // Three sounds have played on two sources, so the source of an ended sound is used again.
    EXPECT_EQ(Sources(), 2);
}

TEST_F(Audio, SpeedRaisesThePitchAndAZeroTickHoldsSoundsButNotMusic) {
    // At speed 2.5 the low tone sounds at 1000 hertz and its clip of 1 second is over in 0.4.
    lua.Run("audio:PlayBGMSync(HIGH); id = audio:PlaySound(LOW, 'Effect', nil, false, 1, 2.5).ID");
    Pass(0.25f);
    EXPECT_THAT(Levels(), Are(0, 1, 1));
    // A whole second of frames with a time step of 0 neither sounds the clip nor uses up its time.
    Pass(1.0f, 0.0f);
    EXPECT_THAT(Levels(), Are(0, 0, 1));
    Pass(0.1f);
    EXPECT_THAT(Levels(), Are(0, 1, 1));
    // The time spent loading counts, so the clip is over 0.4 seconds after it was asked for.
    Pass(0.1f);
    lua.Run("assert(audio:GetSound(id) == nil)");
}

TEST_F(Audio, SettingsSnapshotsAndExposedValuesShapeTheOutput) {
    lua.Run("audio:PlayBGMSync(MID); audio:PlaySound(HIGH, 'Effect', nil, true)");
    Gameplay::CGameSetting::SetVolume_Effect(0.5f);
    Gameplay::CGameSetting::SetVolume_BGM(1.0f);
    Pass(0.5f);
    EXPECT_THAT(Levels(), Are(0, 1.5f, 0.35f));

    lua.Run("audio:StopGroupSounds('Effect'); audio:SetVolumeScale('BGM', 1); audio:TransitionTo('soft', 1)");
    // Halfway to -20 decibels is -10, a level of 0.316. The transition runs in decibels; a
    // straight line between the levels 1 and 0.1 would give 0.55.
    Pass(0.5f);
    EXPECT_THAT(Levels(), Are(0, 0.316f, 0));
    // Weights are taken as shares: -20 * 3 / 10 = -6 decibels. The two transitions to an absent
    // snapshot are logged and the mix stays as it was, while lists of different lengths are an
    // error.
    lua.Run(R"(audio:TransitionToSnapshots({'loud', 'soft'}, {7, 3}, 0)
               audio:TransitionToSnapshots({'loud', 'absent'}, {1, 1}, 0)
               audio:TransitionTo('absent', 0)
               assert(not pcall(audio.TransitionToSnapshots, audio, {'loud'}, {}, 0))
               local found, decibels = audio:GetFloat('music')
               assert(found and math.abs(decibels + 6) < 1e-4 and not audio:SetFloat('absent', 0)))");
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("Can Not Find SnapShot,Name:absent"), HasSubstr("Transition Failed")));

    // The slow snapshot plays the music at 0.4 of its speed, so Mid is heard at 400 hertz. Its
    // level of 0.5 comes from the -6 decibels on the master group.
    lua.Run("audio:SetFloat('all', -6); audio:TransitionTo('slow', 0)");
    Pass(0.2f);
    EXPECT_THAT(Levels(), Are(0.5f, 0, 0));
}

TEST_F(Audio, AFailedLoadIsLoggedAndItsPlayerEndsAndIsPooled) {
    lua.Run("audio:PlayBGMSync(LOW); stops = 0");
    // The corrupt file comes twice, because a failed load must be tried and logged again.
    for (const std::string path : {"S/unknown.wav", "S/corrupt.wav", "S/corrupt.wav"}) {
        log.Clear();
        lua.Set("path", path);
        // The callback can be set after the call because the failure arrives in a later frame.
        lua.Run(R"(audio:PlaySound(path, 'UI', 'tag', true).OnStopAction = function() stops = stops + 1 end
                   audio:PlayBGM('S/gone.wav'))");
        Pass(0.3f);
        EXPECT_EQ(log.Count("Load Audio Failed : " + path), 1);
        lua.Run("assert(audio:GetSound('tag') == nil)");
    }
    EXPECT_EQ(lua.Run<int>("return stops"), 3);
    // Three failed sounds and the music come to three sources, as each failed player returns to
    // the pool before the next sound.
    EXPECT_EQ(Sources(), 3);
    EXPECT_EQ(References("S/corrupt.wav"), 0);
    // The music asked for in the loop fails as well, and the old music plays on.
    EXPECT_THAT(Levels(), Are(1, 0, 0));
}

TEST_F(Audio, StopCallbacksMayStopAndStartSounds) {
    // The callback stops the sound that is just ending, then all others, and starts a new one.
    // Stopping the ending sound must not call back again, and the new sound must survive the walk
    // over the sounds that it interrupts.
    lua.Run(R"(calls = 0
               function arm(player)
                   player.OnStopAction = function(id)
                       calls = calls + 1
                       audio:StopSound(id)
                       audio:StopAllSounds()
                       audio:PlaySound(MID, 'UI', 'next', true)
                   end
               end
               audio:PlaySound(HIGH, 'UI', nil, true)
               arm(audio:PlaySound(LOW, 'UI')))");
    Pass(1.5f);
    EXPECT_THAT(Levels(), Are(0, 1, 0));

    // If the callback's own stop had put the player into the pool a second time, two later sounds
    // would get the same player. The three names are compared for that reason.
    lua.Run(R"(arm(audio:GetSound('next'))
               audio:StopSound('next')
               local a, b, c = audio:GetSound('next'), audio:PlaySound(LOW, 'UI'), audio:PlaySound(HIGH, 'UI')
               assert(calls == 2 and a ~= b and b ~= c and a ~= c, 'each player was pooled once'))");
    Pass(0.3f);
    EXPECT_THAT(Levels(), Are(1, 1, 1));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Audio, AnEvictedClipPlaysOnAndDisposalGivesEverythingBack) {
    lua.Run("audio:PlaySound(HIGH, 'UI'); audio:PlaySound(HIGH, 'UI', nil, true)");
    Pass(1.5f);
    // High and 49 unknown names make 50 paths, and High keeps its two references. Low is the 51st
    // path and pushes out the oldest.
    lua.Run("for i = 1, 49 do audio:PlaySound('unknown' .. i, 'UI') end");
    EXPECT_EQ(References("Other/high.wav"), 2);
    lua.Run("audio:PlaySound(LOW, 'UI', nil, true)");
    EXPECT_EQ(References("Other/high.wav"), 0);
    Pass(1.5f);
    const auto host = AudioManager::Instance().rootTrans->Owner();
    // The looping sound is heard at full level although its source has lost the clip.
    EXPECT_FALSE(host->GetComponents<Engine::SoundSource>()[1]->clip) << "its bundle has been unloaded";
    EXPECT_THAT(Levels(), Are(1, 0, 1));

    log.Clear();
    // The manager is disposed while its music is still loading. The script's reference has to go
    // too, or the object would live on.
    lua.Run("audio:PlayBGM(MID); audio:Dispose(); audio:Dispose(); audio = nil; collectgarbage()");
    // Plain steps are used here, because Pass asks for the instance in each frame and would create
    // a manager again.
    Testing::Step(10);
    EXPECT_FALSE(AudioManager::Exists());
    EXPECT_THAT(Levels(), Are(0, 0, 0));
    EXPECT_EQ(References("S/low.wav") + References("S/mid.ogg"), 0);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Audio, LoadsAndWalksOutliveTheirOwners) {
    // The first two players are garbage as soon as their loads have begun, so Low must stay
    // silent. The third loses its source during the load, and only the kept one may play.
    // ReleaseRes gives up the clip of a sound that was just requested, yet High is heard at its
    // volume of 0.5.
    lua.Run(R"(local host = Engine.SceneObject('Players')
               local function source() return host:AddComponent(Engine.SoundSource) end
               Framework.Audio.AudioPlayer(source()):PushAnimQuestAsync(LOW, true, 1, 1, 0)
               Framework.Audio.DoubleAudioPlayer(source(), source()):PushAudioQuestAsync(LOW, 0, true, 1, 1, 0)
               local doomed = source()
               bereft, kept = Framework.Audio.AudioPlayer(doomed), Framework.Audio.AudioPlayer(source())
               bereft:PushAnimQuestAsync(LOW, true, 1, 1, 0)
               kept:PushAnimQuestAsync(MID, true, 1, 1, 0)
               doomed:Destroy()
               collectgarbage()

               audio:PlaySound(HIGH, 'UI', nil, true, 0.5)
               audio:ReleaseRes(HIGH))");
    Pass(0.5f);
    EXPECT_THAT(Levels(), Are(0, 1, 0.5f));

    // A player whose source is gone reports false from its tick. The last sound starts at 0.9 of
    // its 1 second and so ends within a few frames. Its callback then disposes the manager from
    // inside the manager's own tick, with new music on the way.
    lua.Run(R"(assert(not bereft:Tick(0.1))
               kept:Dispose()
               audio:PlaySound(LOW, 'UI', nil, false, 1, 1, 0.9).OnStopAction = function()
                   audio:PlayBGM(MID)
                   audio:Dispose()
                   audio = nil
                   collectgarbage()
               end)");
    Pass(0.5f);
    EXPECT_THAT(Levels(), Are(0, 0, 0));
    EXPECT_EQ(References("S/low.wav") + References("S/mid.ogg") + References("Other/high.wav"), 0);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Audio, AClickSoundsOnceAndReachesTheButtonAbove) {
    const auto parent = Engine::Create<Engine::SceneObject>("Button");
    const auto icon = Engine::Create<Engine::SceneObject>("Icon");
    icon->GetTransform()->SetParent(parent->GetTransform());
    int clicks = 0;
    parent->AddComponent<Engine::Ui::Button>()->onClick += [&] { ++clicks; };
    icon->AddComponent<Torvik::ButtonSound>()->audioName = "click";
    // One frame lets the new components start before the click.
    Pass(kFrame);

    const auto pointer = std::make_shared<Engine::Ui::Pointer>();
    Engine::Ui::Send(icon, Engine::Ui::EventKind::Click, *pointer);
    // The first click went up to the parent, as the icon had no button. Now the icon has one, so
    // the second click stays there and the count remains 1.
    icon->AddComponent<Engine::Ui::Button>();
    Engine::Ui::Send(icon, Engine::Ui::EventKind::Click, *pointer);
    Pass(0.3f);
    EXPECT_EQ(clicks, 1) << "a button of its own keeps the click";
    // Two clicks came in the same frame. Two equal tones at once would measure 2.
    EXPECT_THAT(Levels(), Are(0, 0, 1));
}

TEST_F(Audio, AnAutoPlayerSoundsWhileItIsEnabled) {
    // The object is inactive while its fields are set, so that the path is known when the player
    // is enabled. With autoStop, switching the object off ends the sound.
    lua.Run(R"(chime = Engine.SceneObject('Chime')
               chime:SetActive(false)
               local player = chime:AddComponent(Framework.Audio.AudioAutoPlayer)
               player.audioPath, player.autoStop = LOW, true
               chime:SetActive(true))");
    Pass(0.3f);
    EXPECT_THAT(Levels(), Are(1, 0, 0));
    lua.Run("chime:SetActive(false)");
    Pass(0.1f);
    EXPECT_THAT(Levels(), Are(0, 0, 0));
}

TEST_F(Audio, SpeechSurvivesTheCodecAndDamagedDataIsRefused) {
    // The codec works in blocks of 160 samples, so 7990 samples come back as 8000. At the highest
    // mode the data is a header of 6 bytes and 50 blocks of 32. Damaged input, such as data that
    // lacks its last byte, gives nil instead of part of the speech.
    lua.Run(R"(codec, modes, speech = Torvik.Audio.AudioCodePlugin, Torvik.Audio.AudioCodeMode, {}
               for i = 1, 7990 do speech[i] = 0.125 * math.sin(2 * math.pi * (i < 4000 and 400 or 1000) * i / 8000) end
               for mode = modes.MR475, modes.MR122 do
                   local samples, count = codec.Decompress(codec.Compress(speech, mode))
                   assert(#samples == 8000 and count == 8000)
               end
               data = codec.Compress(speech, modes.MR122)
               assert(#data == 6 + 50 * 32 and codec.Compress(speech, modes.MRDTX) == nil)
               for _, damaged in ipairs{'', 'not speech', data:sub(1, -2), '#!AMR\n\100'} do
                   assert(codec.Decompress(damaged) == nil and codec.CreateAudioClip(damaged) == nil)
               end
               source = Engine.SceneObject('Voice'):AddComponent(Engine.SoundSource)
               source.clip = codec.CreateAudioClip(data)
               assert(source.clip.length == 1 and source.clip.name == 'AMR')
               source:Play())");
    Pass(0.3f);
    // The codec loses detail, hence the wide tolerance. The first half second is at 400 hertz and
    // the second at 1000, so the two checks at 0.3 and 0.8 seconds also show that the order is
    // kept.
    EXPECT_THAT(Levels(), ElementsAre(FloatNear(1, 0.2f), About(0), About(0)));
    Pass(0.5f);
    EXPECT_THAT(Levels(), ElementsAre(About(0), FloatNear(1, 0.2f), About(0)));
    Pass(0.3f);
    lua.Run("assert(not source.isPlaying)");
}

using AudioSetup = Testing::DeviceTest;

TEST_F(AudioSetup, AMalformedMixerLeavesNoManager) {
    // The exposed value names a group that does not exist. The plain fixture is used because the
    // other one would already have created a manager with a good mixer.
    Launch({{AudioManager::kMixerPath, R"({"groups": [{"name": "Master"}], "exposed": {"a": "BGM.volume"}})"}});
    EXPECT_THAT([] { (void)AudioManager::Instance(); },
                ThrowsMessage<std::runtime_error>(std::string("can not init mixer:") + AudioManager::kMixerPath));
    EXPECT_EQ(log.Count("BGM.volume"), 1);
}

TEST_F(AudioSetup, WithoutADeviceSoundsStillRunAndEnd) {
    ::setenv("ALSOFT_DRIVERS", "wave", 1);
    // The driver chosen above writes to a file, and without a configured file there is no device
    // to open. It has to be set before the switch to speakers.
    Engine::SoundDevice::SetOutput(Engine::SoundDevice::Output::Speakers);
    const auto source = Engine::Create<Engine::SceneObject>()->AddComponent<Engine::SoundSource>();
    // 16000 values in 2 channels at 8000 hertz last 1 second.
    source->clip = Engine::Create<Engine::SoundClip>(std::vector(16000, 0.5f), 2, 8000);
    source->Play(0.25);
    // Without a device the position follows the frame time: 0.25 + 0.5 = 0.75, and the next half
    // second passes the end.
    Engine::StepFrame(0.5f);
    EXPECT_NEAR(source->Position(), 0.75f, 0.01f);
    Engine::StepFrame(0.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("no sound device"), 1);
    ::unsetenv("ALSOFT_DRIVERS");
}

}  // namespace
