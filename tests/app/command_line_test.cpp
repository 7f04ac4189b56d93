/*
 * Runs the built program as a child process, as a user would from a shell, and checks its exit
 * code, its output and the files it leaves. Each test writes a small game into the fixture's
 * temporary folder, packs it into out and then runs out/app, so packing has to come before the
 * run. Relative paths in the arguments are resolved in that folder.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/graphics/image.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
protected:
    Testing::ProcessResult Torvik(std::vector<std::string> arguments, std::vector<std::string> environment = {}) {
        arguments.insert(arguments.begin(), TORVIK_PROGRAM);
        return Testing::RunProcess(arguments, {}, {.folder = folder.Path(), .environment = std::move(environment)});
    }

    // The assertion on packing ends only this helper, not the test that called it, so after a
    // failed pack the test still goes on to its run.
    void PackWithBootScene(std::string_view scene) {
        folder.Write("game/app.json", R"({"version": "1.2.3", "bootScene": "Start"})");
        folder.Write("game/Resources/Start.engine", scene);
        folder.Write("game/Assets/hello.txt", "hello");
        const Testing::ProcessResult packed = Torvik({"pack", "game", "out"});
        ASSERT_EQ(packed.exitCode, 0) << packed.errors;
        EXPECT_THAT(packed.output, HasSubstr("version 1.2.3"));
    }

    Testing::TempFolder folder;
};

TEST_F(CommandLine, RunsWhatItPacked) {
    PackWithBootScene(R"({"objects": [{"name": "Root"}]})");
    const Testing::ProcessResult run = Torvik({"run", "out/app", "--headless", "--frames", "3", "--data", "data"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Base::FolderExists(folder / "data"));
    // The second run starts on the data folder that the first one left, so it also covers a start
    // that is not the first.
    const Testing::ProcessResult fixed =
        Torvik({"run", "out/app", "--headless", "--frames", "3", "--fixed-step", "0.05", "--data", "data"});
    EXPECT_EQ(fixed.exitCode, 0) << fixed.errors;
}

TEST_F(CommandLine, WithoutADisplayItSaysSoAndStillDrawsAndWithoutEglItNamesThePackage) {
    PackWithBootScene(R"({"objects": [{"components": [{"class": "Engine.Camera", "backgroundColor": "#00ff00"}]}]})");
    const std::vector<std::string> command{"run",    "out/app", "--frames",     "2",       "--data", "data",
                                           "--size", "40x30",   "--screenshot", "shot.png"};
    const Testing::ProcessResult run = Torvik(command, {"DISPLAY=", "WAYLAND_DISPLAY=none"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(run.errors, testing::AllOf(HasSubstr("no display"), HasSubstr("Running headless")));
    const auto shot = Engine::Image::Decode(Base::ReadBytes(folder / "shot.png"));
    EXPECT_EQ(shot.Width(), 40);
    // Pixels count from 0, so (39, 29) is the last one of a 40 x 30 picture. Its green is the
    // camera's background colour, which shows that a frame was drawn and not just a file written.
    EXPECT_EQ(shot.At(39, 29), (Engine::Color{0, 1, 0, 1}));

    // The added variable replaces the list of vendor files that the EGL loader reads. With one
    // that does not exist no driver is found, so drawing without a display fails as well.
    const Testing::ProcessResult failed =
        Torvik(command, {"DISPLAY=", "WAYLAND_DISPLAY=none", "__EGL_VENDOR_LIBRARY_FILENAMES=none.json"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_THAT(failed.errors, HasSubstr("libegl-mesa0"));
}

TEST_F(CommandLine, BadInputIsOneLineThatNamesTheCulpritAndAFailingExitCode) {
    // A class that does not exist passes packing, which the helper asserts, and is reported only
    // when the game runs: the last case relies on that.
    PackWithBootScene(R"({"objects": [{"components": [{"class": "No.Such"}]}]})");
    folder.Write("broken/a.prefab", "{\n  \"name\" }");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "subcommand"},
        {{"pack", "game"}, "OUT"},
        {{"pack", "nowhere", "out"}, "nowhere"},
        {{"pack", "broken", "out"}, "broken/a.prefab:2:"},
        {{"run", "out/app", "--frames", "-1"}, "--frames"},
        {{"run", "out/app", "--fixed-step", "0"}, "--fixed-step"},
        {{"run", "out/app", "--colour"}, "--colour"},
        {{"run", "out/app", "--data", "data", "--size", "0x5"}, "0 x 5"},
        {{"run", "out/network"}, "out/network"},
        {{"run", "out/app", "--headless", "--data", "data"}, "Start.engine"},
    };
    for (const auto& [arguments, culprit] : cases) {
        const Testing::ProcessResult result = Torvik(arguments);
        EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << culprit;
        EXPECT_THAT(result.errors, HasSubstr(culprit));
        // Exactly one line end means one line of errors, with no stack trace or usage text after
        // it.
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }
}

TEST_F(CommandLine, AFailingFirstScriptEndsTheRunWithItsFileAndLineWhateverTheLevel) {
    folder.Write("game/app.json", R"({"version": "1.0.0"})");
    folder.Write("game/pack.json", R"({"ship": true, "bundles": [{"name": "b_lua.engine3d",
        "assets": [{"from": "lua", "to": "Assets/_LuaBuild/Lua", "extension": ".bytes"}]}]})");
    folder.Write(
        "game/Resources/Config/app_environment.json",
        R"({"use_gm_version": false, "enable_update": false, "create_platform": false, "enable_lua_encrypt": false})");
    folder.Write("game/lua/startup.lua", "local settings = {}\nsettings.window.width = 3\n");
    ASSERT_EQ(Torvik({"pack", "game", "out"}).exitCode, 0);

    const std::vector<std::string> run{"run", "out/app", "--headless", "--frames", "60", "--data", "data"};
    for (const char* level : {"info", "error"}) {
        std::vector<std::string> command = run;
        command.insert(command.end(), {"--log-level", level});
        const Testing::ProcessResult failed = Torvik(command);
        EXPECT_EQ(failed.exitCode, 1) << level;
        // StartsWith lets nothing come before the error, so at either level no other line may be
        // written ahead of it.
        EXPECT_THAT(failed.errors,
                    testing::StartsWith("[error] The game did not start: startup.lua:2: attempt to index "
                                        "field 'window' (a nil value)\nstack traceback:\n\tstartup.lua:2: in main "
                                        "chunk"))
            << level;
    }
    // The analytics, and the lack of hot-update code, are only for whoever asks.
    std::vector<std::string> command = run;
    command.insert(command.end(), {"--log-level", "debug"});
    const Testing::ProcessResult told = Torvik(command);
    EXPECT_THAT(told.errors, testing::AllOf(HasSubstr("role-act"), HasSubstr("no hot-update code runs")));
    EXPECT_THAT(Torvik({"run", "out/app", "--log-level", "loud"}).errors, HasSubstr("--log-level"));
}

}  // namespace
