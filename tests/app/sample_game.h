#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.h"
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

/// A pixel of a screenshot, counted from its top-left corner as a person reads it.
[[nodiscard]] Engine::Color ScreenPixel(const Engine::Image& image, int x, int y);

/// How many pixels of a box, counted from the top-left corner, pass `test`.
[[nodiscard]] int CountScreenPixels(const Engine::Image& image, int left, int top, int right, int bottom,
                                    const std::function<bool(Engine::Color)>& test);

/// The share of the pixels in a box, counted from the top-left corner, that are brighter than the sample's dark wells
/// and cards: the lit tiles and cells of its lists are.
[[nodiscard]] float BrightShare(const Engine::Image& image, int left, int top, int right, int bottom);

}  // namespace Testing
