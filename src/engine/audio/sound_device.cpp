#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/log.h"
#include "engine/audio/voice.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"

#if defined(__SANITIZE_THREAD__)
// The sound library loads the desktop's sound server client even for its offline device, and that client's own
// threads share its state in ways the race detector cannot follow.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libpulsecommon\nrace:libpulse.so\n";
}
#endif

namespace Engine::SoundDevice {
namespace {

constexpr int kChannels = 2;
constexpr float kMaxGain = 10.0f;
constexpr float kMaxSpeed = 100.0f;
/// After a hitch, no more seconds than this are made up for.
constexpr double kLongestMix = 10.0;

void Check(const char* doing) {
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        throw std::runtime_error(fmt::format("the sound device cannot {}: {}", doing, alGetString(error)));
    }
}

}  // namespace

/// The open device. Buffers share it, so it closes after the last of them.
class Context final : public Base::Object {
public:
    explicit Context(Output output) {
        if (output == Output::Speakers && !Attach(alcOpenDevice(nullptr), nullptr)) {
            // The device opens again after the last sound has gone, and the player needs to hear of its lack once.
            static bool told = false;
            if (!std::exchange(told, true)) {
                Base::LogWarning("There is no sound device; the game runs in silence");
            } else {
                Base::LogDebug("There is still no sound device");
            }
        }
        if (!m_context) {
            OpenOffline();
        }
    }

    ~Context() override {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
        alcCloseDevice(m_device);
    }

    void MixFrame() {
        // A real device mixes on a thread of its own, and must hear both halves of a cross-fade change together.
        alcSuspendContext(m_context);
        Base::RaiseGuarded(OnMixing());
        alcProcessContext(m_context);
        if (m_offline) {
            m_framesDue += std::min<double>(Time::UnscaledDelta(), kLongestMix) * kOfflineRate;
            const int frames = static_cast<int>(m_framesDue);
            m_framesDue -= frames;
            Render(frames);
        }
    }

private:
    void OpenOffline() {
        // clang-format off
        constexpr ALCint kFormat[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
            ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
            ALC_FREQUENCY, kOfflineRate,
            ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
            0};
        // clang-format on
        m_offline = Attach(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
        if (!m_offline) {
            throw std::runtime_error("OpenAL cannot mix offline");
        }
    }

    bool Attach(ALCdevice* device, const ALCint* attributes) {
        m_device = device;
        m_context = device ? alcCreateContext(device, attributes) : nullptr;
        if (m_context) {
            alcMakeContextCurrent(m_context);
        } else if (device) {
            alcCloseDevice(device);
        }
        return m_context != nullptr;
    }

    void Render(int frames) {
        if (frames > 0) {
            m_mixed.resize(static_cast<std::size_t>(frames) * kChannels);
            alcRenderSamplesSOFT(m_device, m_mixed.data(), frames);
            Base::RaiseGuarded(OnMixed(), m_mixed);
        }
    }

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    bool m_offline = false;
    /// The fraction of a sample frame that the last mix left over.
    double m_framesDue = 0.0;
    std::vector<float> m_mixed;
};

namespace {

struct Choice {
    Output output = Output::Offline;
    std::shared_ptr<Context> context;
};

Choice& Chosen() {
    static Choice choice;
    return choice;
}

std::shared_ptr<Context> OpenContext() {
    Choice& choice = Chosen();
    if (!choice.context) {
        choice.context = std::make_shared<Context>(choice.output);
        OnPhase(Phase::Simulation) += {choice.context.get(), &Context::MixFrame};
    }
    return choice.context;
}

// The device closes after the last sound of the run has gone, and a restart chooses its output again.
const bool kClosedAtShutdown = (
    Application::OnShutDown() +=
    [] {
        Choice& choice = Chosen();
        if (choice.context) {
            OnPhase(Phase::Simulation) -= {choice.context.get(), &Context::MixFrame};
        }
        choice = Choice();
    },
    true);

}  // namespace

void SetOutput(Output output) {
    if (Chosen().context) {
        throw std::logic_error("the sound output cannot change once a sound has played");
    }
    Chosen().output = output;
}

Base::Event<std::span<const float>>& OnMixed() {
    static auto& event = *new Base::Event<std::span<const float>>;
    return event;
}

Base::Event<>& OnMixing() {
    static auto& event = *new Base::Event<>;
    return event;
}

Buffer::Buffer(std::span<const std::int16_t> samples, int channels, int rate) : m_context(OpenContext()) {
    // OpenAL would place a single channel in space, which makes it quieter than the same sound in stereo.
    std::vector<std::int16_t> doubled;
    if (channels == 1) {
        doubled.resize(samples.size() * kChannels);
        for (std::size_t i = 0; i < doubled.size(); ++i) {
            doubled[i] = samples[i / kChannels];
        }
        samples = doubled;
    }
    alGetError();
    alGenBuffers(1, &m_name);
    alBufferData(m_name, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), rate);
    try {
        Check("take a clip");
    } catch (...) {
        alDeleteBuffers(1, &m_name);
        throw;
    }
}

Buffer::~Buffer() {
    alDeleteBuffers(1, &m_name);
}

Voice::Voice(std::shared_ptr<const Buffer> buffer, int firstFrame) : m_buffer(std::move(buffer)) {
    alGetError();
    alGenSources(1, &m_name);
    Check("play one more sound");
    alSourcei(m_name, AL_BUFFER, static_cast<ALint>(m_buffer->m_name));
    alSourcei(m_name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(m_name, AL_MAX_GAIN, kMaxGain);
    alSourcei(m_name, AL_SAMPLE_OFFSET, firstFrame);
}

Voice::~Voice() {
    alDeleteSources(1, &m_name);
}

void Voice::Adjust(float gain, float speed, bool loop) {
    alSourcef(m_name, AL_GAIN, gain > 0.0f ? std::min(gain, kMaxGain) : 0.0f);
    alSourcei(m_name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    const int state = State();
    if (speed > 0.0f) {
        alSourcef(m_name, AL_PITCH, std::min(speed, kMaxSpeed));
        if (state == AL_INITIAL || state == AL_PAUSED) {
            alSourcePlay(m_name);
        }
    } else if (state == AL_PLAYING) {
        alSourcePause(m_name);
    }
}

bool Voice::HasEnded() const {
    return State() == AL_STOPPED;
}

float Voice::Position() const {
    ALfloat seconds = 0.0f;
    alGetSourcef(m_name, AL_SEC_OFFSET, &seconds);
    return seconds;
}

int Voice::State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(m_name, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace Engine::SoundDevice
