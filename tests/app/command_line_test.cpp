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
    EXPECT_EQ(shot.At(39, 29), (Engine::Color{0, 1, 0, 1}));

    const Testing::ProcessResult failed =
        Torvik(command, {"DISPLAY=", "WAYLAND_DISPLAY=none", "__EGL_VENDOR_LIBRARY_FILENAMES=none.json"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_THAT(failed.errors, HasSubstr("libegl-mesa0"));
}

TEST_F(CommandLine, BadInputIsOneLineThatNamesTheCulpritAndAFailingExitCode) {
    PackWithBootScene(R"({"objects": [{"components": [{"class": "No.Such"}]}]})");
    folder.Write("broken/a.prefab", "{\n  \"name\" }");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "subcommand"},
        {{"pack", "game"}, "OUT"},
        {{"pack", "nowhere", "out"}, "nowhere"},
        {{"pack", "broken", "out"}, "broken/a.prefab:2:"},
        {{"run", "out/app", "--frames", "-1"}, "--frames"},
        {{"run", "out/app", "--colour"}, "--colour"},
        {{"run", "out/app", "--data", "data", "--size", "0x5"}, "0 x 5"},
        {{"run", "out/network"}, "out/network"},
        {{"run", "out/app", "--headless", "--data", "data"}, "Start.engine"},
    };
    for (const auto& [arguments, culprit] : cases) {
        const Testing::ProcessResult result = Torvik(arguments);
        EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << culprit;
        EXPECT_THAT(result.errors, HasSubstr(culprit));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }
}

}  // namespace
