// Writes the sample's sounds and its loading video below the folder that it is given.

#include <array>
#include <cmath>
#include <filesystem>
#include <glm/glm.hpp>
#include <iostream>
#include <numbers>
#include <vector>

#include "encoders.h"

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr int kLoopSeconds = 4;

/// A struck note, `semitones` above the A of 220 Hz, that dies away at the rate `decay`.
double Note(int semitones, double time, double decay) {
    const double phase = kTurn * 220.0 * std::exp2(semitones / 12.0) * time;
    const double envelope = std::min(time * 200.0, 1.0) * std::exp(-decay * time);
    return envelope * (0.22 * std::sin(phase) + 0.05 * std::sin(2.0 * phase));
}

/// Plays the notes in turn, `beat` seconds apart and each ringing on under the next ones, without a seam when looped.
Sample::Wave Tune(std::array<int, 8> notes, double beat) {
    return [=](double time) {
        const auto now = static_cast<std::size_t>(time / beat);
        double sample = 0.0;
        for (std::size_t age = 0; age < notes.size(); ++age) {
            const int note = notes[(now + notes.size() - age) % notes.size()];
            sample += Note(note, std::fmod(time, beat) + static_cast<double>(age) * beat, 1.5 / beat);
        }
        return sample;
    };
}

/// Each note `step` seconds after the one before, ringing on under the later ones.
Sample::Wave Arpeggio(std::vector<int> notes, double step) {
    return [=](double time) {
        double sample = 0.0;
        for (std::size_t index = 0; index < notes.size(); ++index) {
            const double since = time - step * static_cast<double>(index);
            sample += since >= 0.0 ? 0.6 * Note(notes[index], since, 3.0) : 0.0;
        }
        return sample;
    };
}

/// Swells that roll under a night sky, and are back where they began after `kLoopSeconds`.
glm::vec3 NightSea(glm::vec2 point, float time) {
    constexpr int kSwells = 4;
    const auto phase = static_cast<float>(kTurn * time / kLoopSeconds);
    glm::vec3 color = glm::mix(glm::vec3(0.10f, 0.16f, 0.28f), glm::vec3(0.04f, 0.07f, 0.13f), point.y);
    for (int swell = 0; swell < kSwells; ++swell) {
        const float nearness = static_cast<float>(swell) / (kSwells - 1);
        const float travel = swell % 2 == 0 ? phase : -phase;
        const float crest =
            0.64f + 0.24f * nearness + 0.022f * std::sin((9.0f - 4.0f * nearness) * point.x + travel + 5.0f * nearness);
        const glm::vec3 water = glm::mix(glm::vec3(0.12f, 0.20f, 0.35f), glm::vec3(0.04f, 0.07f, 0.14f), nearness);
        color = glm::mix(color, water, glm::smoothstep(-0.003f, 0.003f, point.y - crest));
    }
    return color;
}

void WriteAll(const std::filesystem::path& root) {
    const auto place = [&](const char* path) {
        std::filesystem::create_directories((root / path).parent_path());
        return (root / path).string();
    };
    using Sample::WriteSound;
    WriteSound(place("Assets/InBundle/Audio/calm.wav"), kLoopSeconds, Tune({0, 7, 12, 16, -4, 3, 8, 12}, 0.5));
    WriteSound(place("Assets/InBundle/Audio/battle.wav"), kLoopSeconds, Tune({-7, 5, -7, 8, -7, 5, 12, 10}, 0.25));
    WriteSound(place("Assets/InBundle/Audio/bell.wav"), 3.0, [](double time) { return Note(24, time, 2.0); });
    WriteSound(place("Assets/InBundle/Audio/gong.wav"), 3.0, [](double time) { return Note(-5, time, 2.0); });
    WriteSound(place("Assets/InBundle/UI/Sound/click.wav"), 0.25, [](double time) { return Note(19, time, 20.0); });
    // The card lottery's: a rising arpeggio as the photographs develop, a falling one as they go into the book.
    WriteSound(place("Assets/InBundle/UI/Sound/FX_lottery_card_single.wav"), 2.0, Arpeggio({12, 16, 19, 24}, 0.18));
    WriteSound(place("Assets/InBundle/UI/Sound/FX_lottery_card_five.wav"), 3.0,
               Arpeggio({7, 12, 16, 19, 24, 28, 31, 36}, 0.12));
    WriteSound(place("Assets/InBundle/UI/Sound/FX_lottery_card_single_collect.wav"), 1.2,
               Arpeggio({24, 19, 16, 12}, 0.08));
    WriteSound(place("Assets/InBundle/UI/Sound/FX_lottery_card_five_collect.wav"), 1.6,
               Arpeggio({31, 28, 24, 19, 16, 12, 7, 0}, 0.06));
    Sample::WriteVideo(place("Resources/Video/loading.mp4"), {640, 360}, kLoopSeconds * 15, 15, NightSea);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        WriteAll(argc == 2 ? argv[1] : throw std::invalid_argument("give the folder to write to"));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << argv[0] << ": " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
