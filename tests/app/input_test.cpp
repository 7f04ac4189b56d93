/*
 * Packs a one-field game into a temporary folder, then runs the real program on it with a script
 * of input steps and judges it by exit code, error output and screenshot files. The fixture's
 * constructor does the packing, so each test starts from a fresh build. One test lets the script
 * do the typing, the other sends real clicks and keys.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "support/temp_folder.h"
#include "virtual_desktop.h"

namespace {

using testing::HasSubstr;

/// An application that is one input field, in the top-left corner.
class AppInput : public testing::Test {
protected:
    AppInput() {
        folder.Write("game/Resources/Boot.engine", R"({"objects": [{
            "components": [{"class": "Engine.Ui.Canvas"}],
            "children": [{"name": "Name", "components": [
                {"class": "Engine.RectTransform", "pin": [0, 1], "sizeDelta": [150, 40]},
                {"class": "Engine.Ui.Text", "catchesPointer": true},
                {"class": "Engine.Ui.InputField", "label": "#"}]}]}]})");
        Testing::RunProcess({TORVIK_PROGRAM, "pack", "game", "out"}, {}, {.folder = folder.Path()});
    }

    // Writes the script to `input.txt` as a side effect. A second call replaces it, so the run
    // before must have ended.
    std::vector<std::string> Command(std::string_view script, std::string option) {
        const std::string input = folder.Write("input.txt", script);
        return {TORVIK_PROGRAM, "run",           folder / "out/app", "--input", input,
                "--data",       folder / "data", "--size",           "320x200", option};
    }

    Testing::TempFolder folder;
};

TEST_F(AppInput, TheExitCodeTellsWhetherAReplayGotThrough) {
    // A script error is reported with its line: `await Nobody` stands second, hence `input.txt:2`.
    // The last case asks for 9 frames where the option grants 3.
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {"tap Name\ntype 艾达\nawait-text Name 艾达\nscreenshot " + folder / "shot.png" + "\nquit", "--headless", 0,
         ""},
        {"timeout 0\nawait Nobody", "--headless", 1, "input.txt:2: await Nobody"},
        {"leap", "--headless", 1, "input.txt:1: leap"},
        {"frames 9", "--frames=3", 1, "ran out"},
    };
    for (const auto& [script, option, exitCode, error] : cases) {
        const Testing::ProcessResult run =
            Testing::RunProcess(Command(script, option), {}, {.environment = {"DISPLAY="}});
        EXPECT_EQ(run.exitCode, exitCode) << run.errors;
        EXPECT_THAT(run.errors, HasSubstr(error));
    }
    EXPECT_TRUE(Base::FileExists(folder / "shot.png"));
}

TEST_F(AppInput, ARealMouseAndKeyboardEditAField) {
    Testing::VirtualDesktop desktop;
    const std::string shown = folder / "shown.png";
    Testing::ChildProcess game(
        Command("screenshot " + shown + "\nawait-text Name \"Hi there\"\nquit", "--frames=99999"));
    // The screenshot is the script's first step, so its file shows that the game is running before
    // input is sent.
    ASSERT_TRUE(Testing::WaitUntil([&] { return Base::FileExists(shown); })) << game.Errors();

    desktop.Click(20, 20);
    // The field goes through "Ho", "H" and "Hi" to "Hi there", the text that lets the script quit
    // with 0.
    Testing::RunProcess({"xdotool", "key", "H", "o", "BackSpace", "i", "space", "t", "h", "e", "r", "e"});
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

}  // namespace
