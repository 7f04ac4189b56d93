#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/log.h"

/// What the program can be told to do. Each gives the exit code, or throws.
namespace App {

struct PackOptions {
    std::string source;
    std::string out;
};

int Pack(const PackOptions& options);

struct DocsOptions {
    /// Gets lua-reference.md and lua/torvik.lua.
    std::string out;
};

/// Writes the reference of what scripts reach, from the declared types.
int Docs(const DocsOptions& options);

struct RunOptions {
    /// A folder made by `Pack`.
    std::string app;
    /// The persistent folder; empty for the user's own.
    std::string data;
    /// The class path of the platform SDKs; empty for a run without Java.
    std::string sdk;
    bool headless = false;
    /// Of the window, or of the headless screen.
    std::pair<int, int> size{1280, 720};
    /// Where to save the last frame as a PNG; empty for nowhere.
    std::string screenshot;
    std::optional<std::int64_t> frames;
    /// Each frame's length on the game's clock, for frames that follow one another with no pause; none to pace frames
    /// by the host's clock.
    std::optional<float> fixedStep;
    /// A script of input to replay; empty for none.
    std::string input;
    Base::LogLevel logLevel = Base::LogLevel::Info;
    /// Whether the cameras draw the lines that code asks for to show what has no picture.
    bool debugDraw = false;
};

/// Loads the application's boot scene and runs frames until it quits, the frames are up, or a signal ends it.
int Run(const RunOptions& options);

}  // namespace App
