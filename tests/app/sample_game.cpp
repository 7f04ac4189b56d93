#include "sample_game.h"

#include <algorithm>

#include "base/text.h"

namespace Testing {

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
    return RunProcess(command, {}, {.folder = folder.Path(), .environment = variables});
}

std::vector<std::string> LoggedErrors(const ProcessResult& run) {
    std::vector<std::string> lines = Base::SplitLines(run.errors);
    std::erase_if(lines, [](const std::string& line) {
        return !line.starts_with("[error]") && !line.starts_with("[exception]");
    });
    return lines;
}

}  // namespace Testing
