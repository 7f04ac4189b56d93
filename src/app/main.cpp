/*
 * Parses the command line into one options struct for each subcommand, then calls the matching
 * function in App and returns its exit code. The parser keeps references to the structs, which
 * therefore live in main beside it and are read only after parsing. Exceptions from parsing and
 * from the commands end here, as a message and an exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <map>

#include "app/commands.h"
#include "engine/loop/time.h"

namespace {

// Differs from EXIT_FAILURE, so that a caller can tell a mistyped command from one that failed.
constexpr int kBadCommandLine = 2;

// Returns the subcommand so that main can ask whether it was chosen. The program owns it, so the
// reference lasts as long as the program does.
CLI::App& AddPack(CLI::App& program, App::PackOptions& options) {
    CLI::App& pack = *program.add_subcommand("pack", "Turn a folder of assets into an application and its content");
    pack.add_option("SOURCE", options.source, "The folder of assets")->required();
    pack.add_option("OUT", options.out, "Gets the folders app/ and network/")->required();
    return pack;
}

CLI::App& AddDocs(CLI::App& program, App::DocsOptions& options) {
    CLI::App& docs = *program.add_subcommand("docs", "Write the reference of what scripts can reach");
    docs.add_option("OUT_DIR", options.out, "Gets lua-reference.md and lua/torvik.lua")->required();
    return docs;
}

void AddRun(CLI::App& program, App::RunOptions& options) {
    CLI::App& run = *program.add_subcommand("run", "Run a packaged application");
    run.add_option("APP", options.app, "The folder app/ that pack made")->required();
    run.add_option("--data", options.data, "The persistent data folder")->type_name("DIR");
    run.add_option("--input", options.input, "Replay this script of input")->type_name("FILE");
    run.add_option("--sdk", options.sdk, "The Java classes of the platform SDKs")->type_name("CLASSPATH");
    run.add_flag("--headless", options.headless, "Open no window and play no sound");
    // The delimiter splits one argument into the pair: "1280x720" becomes 1280 and 720.
    run.add_option("--size", options.size, "The screen's width and height")->delimiter('x')->type_name("WxH");
    run.add_flag("--debug-draw", options.debugDraw, "Draw the debug lines that scripts and components ask for");
    run.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->type_name("FILE");
    const std::map<std::string, Base::LogLevel> levels{{"error", Base::LogLevel::Error},
                                                       {"warning", Base::LogLevel::Warning},
                                                       {"info", Base::LogLevel::Info},
                                                       {"debug", Base::LogLevel::Debug}};
    // The transformer turns the name into its enumerator, and an unknown name fails the parse. Its
    // empty description keeps the table out of the help, as the option's text already lists the
    // names.
    run.add_option("--log-level", options.logLevel, "What the log shows: error, warning, info (the default) or debug")
        ->transform(CLI::CheckedTransformer(levels).description(""))
        ->type_name("LEVEL");
    // Left out, the optional stays empty, which differs from 0, a count that the range allows.
    run.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""))
        ->type_name("N");
    run.add_option("--fixed-step", options.fixedStep,
                   "Run frames one after another, each this long on the game's clock whatever the time it takes")
        ->check(CLI::Range(0.001f, Engine::Time::kMaxDelta).description(""))
        ->type_name("SECONDS");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("The client core of a mobile game", "torvik");
    program.set_version_flag("--version", TORVIK_VERSION);
    // Exactly one subcommand has to be given, so a parse that chose neither pack nor docs chose
    // run.
    program.require_subcommand(1);
    App::PackOptions packOptions;
    App::DocsOptions docsOptions;
    App::RunOptions runOptions;
    const CLI::App& pack = AddPack(program, packOptions);
    const CLI::App& docs = AddDocs(program, docsOptions);
    AddRun(program, runOptions);

    try {
        program.parse(argc, argv);
        if (pack.parsed()) {
            return App::Pack(packOptions);
        }
        return docs.parsed() ? App::Docs(docsOptions) : App::Run(runOptions);
    } catch (const CLI::Success& answered) {
        // Help and version requests arrive as exceptions too. Success derives from ParseError, and
        // that from std::exception, so the handlers must go from the narrowest to the widest.
        return program.exit(answered);
    } catch (const CLI::ParseError& failure) {
        fmt::print(stderr, "torvik: {} (see torvik --help)\n", failure.what());
        return kBadCommandLine;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "torvik: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
