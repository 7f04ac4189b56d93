#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace Testing {

/// The sample as scripts/run plays it, headless, with a persistent folder that lasts as long as this object.
class SampleGame {
public:
    /// Replays `input`, in the format of `torvik run --input`, and quits. A relative path in it is below `folder`.
    /// The screen is 640x360 unless `options` give a "--size". `environment` holds "NAME=value" entries for the game
    /// and its servers, in place of ours of those names.
    [[nodiscard]] ProcessResult Play(std::string_view input, const std::vector<std::string>& options = {},
                                     const std::vector<std::string>& environment = {}) const;

    /// "data" in it is the persistent folder.
    TempFolder folder;
};

/// The errors and exceptions in what a run wrote to its log.
[[nodiscard]] std::vector<std::string> LoggedErrors(const ProcessResult& run);

}  // namespace Testing
