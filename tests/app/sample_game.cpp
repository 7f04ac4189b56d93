#include "sample_game.h"

#include <algorithm>

#include "base/text.h"

namespace Testing {
namespace {

/// The replay's "timeout 120", and some time for the servers to start and stop.
constexpr std::chrono::milliseconds kReplayPatience = std::chrono::seconds(150);

}  // namespace

ProcessResult SampleGame::Play(std::string_view input, const std::vector<std::string>& options,
                               const std::vector<std::string>& environment) const {
    const std::string script = folder.Write("input.txt", fmt::format("timeout 120\n{}\nquit\n", input));
    std::vector<std::string> command{SAMPLE_FOLDER "/servers/play.py", "--build", BUILD_FOLDER, "--headless"};
    if (std::ranges::find(options, "--size") == options.end()) {
        command.insert(command.end(), {"--size", "640x360"});
    }
    command.insert(command.end(), {"--data", "data", "--input", script});
    command.insert(command.end(), options.begin(), options.end());
    std::vector<std::string> variables{"LC_ALL=C.UTF-8"};
    variables.insert(variables.end(), environment.begin(), environment.end());
    // Beyond the replay's own time limit, so that a slow run ends with its message rather than being cut off: a
    // sanitizer's build on a busy machine plays the longer replays in over a minute.
    return RunProcess(command, {},
                      {.folder = folder.Path(), .environment = std::move(variables), .patience = kReplayPatience});
}

std::vector<std::string> LoggedErrors(const ProcessResult& run) {
    std::vector<std::string> lines = Base::SplitLines(run.errors);
    std::erase_if(lines, [](const std::string& line) {
        return !line.starts_with("[error]") && !line.starts_with("[exception]");
    });
    return lines;
}

Engine::Color ScreenPixel(const Engine::Image& image, int x, int y) {
    return image.At(x, image.Height() - 1 - y);
}

int CountScreenPixels(const Engine::Image& image, int left, int top, int right, int bottom,
                      const std::function<bool(Engine::Color)>& test) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += test(ScreenPixel(image, x, y)) ? 1 : 0;
        }
    }
    return count;
}

float BrightShare(const Engine::Image& image, int left, int top, int right, int bottom) {
    const int bright = CountScreenPixels(image, left, top, right, bottom, [](Engine::Color pixel) {
        return 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b > 0.35f;
    });
    return static_cast<float>(bright) / static_cast<float>((right - left) * (bottom - top));
}

}  // namespace Testing
