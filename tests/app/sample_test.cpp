/*
 * Runs the packed sample as a separate process and checks how it installs, updates, keeps settings
 * and reports a failed start. The update tests share a fixture that holds an editable source tree,
 * a device folder and a local HTTP server: Edit changes the source, Publish packs it for the
 * server, Start launches the device's copy, and Requested tells what that run asked for. The
 * device folder lasts from one Start to the next, so later runs build on what earlier ones
 * downloaded. The other tests use fresh folders and look at exit codes and error text.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/assets/packer.h"
#include "sample_game.h"
#include "support/http_server.h"

namespace {

using namespace testing;
using Testing::LoggedErrors;
using Testing::ProcessResult;

// Ends with a line break, so the next command can be joined on directly.
constexpr std::string_view kDuel = "tap Menu/Games\ntap Menu/duel\ntap Fight\n";

/// A player's device with the sample's first package on it, and the publisher's servers.
class PublishedSample : public Test {
protected:
    // The server's addresses have to be in the source before the device's package is packed from
    // it, or the installed game would not know where to look for updates.
    PublishedSample() {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(SAMPLE_FOLDER, folder / "source", recursive);
        // Laid over the first copy without an overwrite option, so a file present in both folders
        // would throw.
        std::filesystem::copy(BUILD_FOLDER "/sample/generated", folder / "source", recursive);
        folder.Write("source/Resources/Config/update_platform_cn.txt", server.Url("version"));
        Edit("Resources/Config/app_environment.json", "{",
             fmt::format(R"({{"media_content_host": "{}",)", server.Url()));
        Engine::Pack(folder / "source", folder / "device");
        server.ServeFolder(folder / "published");
    }

    // Replaces each occurrence in the source file, so `from` should be text that stands only where
    // the change is meant. The device and the server see the edit only after the next packing.
    void Edit(const std::string& file, std::string_view from, std::string_view to) {
        folder.Write("source/" + file, Base::ReplaceAll(folder.Read("source/" + file), from, to));
    }

    // Publish(2) makes version 1.0.2 and has the server answer with resource "2". The answer
    // changes before the files are packed, so call it between runs and not during one.
    Engine::PackResult Publish(int resource) {
        folder.Write("source/app.json", fmt::format(R"({{"version": "1.0.{}"}})", resource));
        server.Serve("version",
                     {.body = fmt::format(R"({{"app":"1","cha":"0","res":"{}","cdn_url":["network"]}})", resource)});
        return Engine::Pack(folder / "source", folder / "published");
    }

    // Forgets earlier requests, so that Requested covers this run alone. The script file is
    // overwritten each time, so let the previous process finish first. The timeout goes in front
    // and quit at the end; callers give only the steps between.
    Testing::ChildProcess Start(std::string_view input) {
        server.ClearRequests();
        return Testing::ChildProcess({TORVIK_PROGRAM, "run", folder / "device/app", "--headless", "--size", "640x360",
                                      "--data", folder / "device/data", "--input",
                                      folder.Write("input.txt", fmt::format("timeout 120\n{}\nquit\n", input))},
                                     {.environment = {"LC_ALL=C.UTF-8"}});
    }

    std::vector<std::string> Requested() const {
        std::vector<std::string> paths;
        for (const Testing::ServedRequest& request : server.Requests()) {
            paths.push_back(request.path);
        }
        return paths;
    }

    Testing::TempFolder folder;
    Testing::HttpServer server;
};

TEST_F(PublishedSample, InstallsThenStartsFromTheDeviceThenFetchesOnlyWhatChanged) {
    // One bundle hangs until the bar has been seen.
    const std::string slow = "network/" + Publish(1).Get("b_hotcode.engine3d").StoredPath();
    // This reply stops after 4096 bytes, which keeps the download unfinished while the script
    // reads the speed, size and percentage.
    server.Once(slow, {.body = folder.Read("published/" + slow), .stallAfter = 4096});
    // The first version request gets text that is not the expected JSON, which brings up the
    // dialog; its button then leads to a second request with the real answer.
    server.Once("version", {.body = "Back soon"});
    Testing::ChildProcess first = Start(fmt::format(R"(
        await-text Dialog "cannot be reached"
        tap Dialog/Card/OneButton/Ok
        await-text UpdatePanel/Speed B/s
        await-text UpdatePanel/Size B/
        await-text UpdatePanel/Label %
        screenshot {}
        await-text Menu/Footer "1.0.1   ·   Hot-update code running"
        {}await-text Result "Knight wins"
    )",
                                                    folder / "downloading.png", kDuel));
    // Both conditions matter: resuming before the screenshot exists could let the download end
    // before the bar was seen.
    ASSERT_TRUE(Testing::WaitUntil([&] {
        return Base::FileExists(folder / "downloading.png") && server.Stalled() == 1;
    })) << first.Errors();
    server.Resume();
    ASSERT_EQ(first.Wait(), 0) << first.Errors();

    // Nothing new was published, so the version is all that this run may ask for.
    Testing::ChildProcess second = Start("await Menu");
    ASSERT_EQ(second.Wait(), 0) << second.Errors();
    EXPECT_THAT(Requested(), ElementsAre("/version"));

    // The value now falls with the level where it used to rise, which turns the winner from Knight
    // to Archer and proves that the new data is in use.
    Edit("Assets/InBundle/Data/Declaration/Fighter.xml", "40 + level *", "200 - level * 3 *");
    const Engine::PackedBundle changed = Publish(2).Get("b_battle.engine3d");
    Testing::ChildProcess third = Start(fmt::format("{}await-text Result \"Archer wins\"", kDuel));
    ASSERT_EQ(third.Wait(), 0) << third.Errors();
    // The list is exact and in order, so fetching an unchanged bundle again would fail here.
    EXPECT_THAT(Requested(), ElementsAre("/version", "/network/1.0.2.cmp", "/network/" + changed.StoredPath(),
                                         "/network/FilesMD5_0_2.txt", "/network/" + changed.CatalogueName().value()));
}

TEST_F(PublishedSample, StartsWithItsScriptsFromTheTwoScriptBundlesOnly) {
    const Engine::PackResult published = Publish(1);
    for (const char* bundle : {"bundles_b_lua.engine3d", "bundles_b_binder.engine3d"}) {
        EXPECT_NO_THROW(std::ignore = published.Get(bundle)) << bundle;
    }
    // Deleted only after packing, so the bundles are complete while a script read from the source
    // tree would be missed.
    std::filesystem::remove_all(folder / "source/lua");
    std::filesystem::remove_all(folder / "source/binder");
    Testing::ChildProcess run = Start(fmt::format("{}await-text Result \"Knight wins\"", kDuel));
    ASSERT_EQ(run.Wait(), 0) << run.Errors();
    // Loose scripts in this folder could take over from the bundles, so their absence shows where
    // the scripts came from.
    EXPECT_FALSE(Base::FolderExists(folder / "device/data/data/lua"));
}

// All three runs share one game and so one data folder. The tap lands in the middle of the slider,
// which gives the 50% that the second run must read back.
TEST(Sample, SettingsWrittenByOneProcessAreReadByTheNextAndDamagedOnesGiveDefaults) {
    const Testing::SampleGame game;
    const ProcessResult first =
        game.Play("tap Menu/Basics\ntap Menu/settings\ntap Music/Slider\ntap Motto\ntype Onward\ntap Back");
    ASSERT_EQ(first.exitCode, 0) << first.errors;

    const ProcessResult second =
        game.Play("tap Menu/Basics\ntap Menu/settings\nawait-text Music 50%\nawait-text Motto Onward");
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_THAT(LoggedErrors(second), IsEmpty());

    // Damaged settings are reported but do not stop the game: the music is back at 100% and the
    // exit code is still 0.
    game.folder.Write("data/settings.ini", "rubbish");
    const ProcessResult third = game.Play("tap Menu/Basics\ntap Menu/settings\nawait-text Music 100%");
    ASSERT_EQ(third.exitCode, 0) << third.errors;
    EXPECT_THAT(third.errors, HasSubstr("when loading setting data"));
}

TEST(Sample, AFirstScriptInTheDataFolderTakesOverAndDecidesTheExitCode) {
    const Testing::SampleGame game;
    game.folder.Write("data/data/lua/startup.lua", "Engine.Application.Quit(7)");
    EXPECT_EQ(game.Play("await Menu").exitCode, 7);

    game.folder.Write("data/data/lua/startup.lua", "\nerror('no game')");
    const ProcessResult failed = game.Play("await Menu");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_THAT(failed.errors, AllOf(HasSubstr("startup.lua:2: no game"), HasSubstr("traceback")));
}

TEST(Sample, StartsThroughTheJavaStandIns) {
    const ProcessResult run = Testing::SampleGame().Play("await-log remote_res_cdn\nawait Menu", {"--sdk"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// The error text must not mention Menu, so the run has to end on the SDK failure itself and not on
// the unmet await.
TEST(Sample, AWrongClassPathIsNamedAndFailsTheRun) {
    const ProcessResult run = Testing::SampleGame().Play("await Menu", {"--sdk", "absent.jar"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, AllOf(HasSubstr("the SDKs in \"absent.jar\" did not start"), Not(HasSubstr("Menu"))));
}

TEST(Sample, AServerThatDoesNotStartIsNamedWithItsReasonAndFailsTheRun) {
    const Testing::TempFolder folder;
    std::filesystem::copy(SAMPLE_FOLDER, folder / "sample", std::filesystem::copy_options::recursive);
    // Python's sys.exit with a string prints it to the error stream and exits with 1, so this
    // server fails at once with a known reason.
    folder.Write("sample/servers/game_server.py", "import sys\nsys.exit('No module named thrift')\n");
    const ProcessResult run = Testing::RunProcess(
        {folder / "sample/servers/play.py", "--build", BUILD_FOLDER, "--headless", "--frames", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, AllOf(HasSubstr("the game server"), HasSubstr("did not start"),
                                  HasSubstr("No module named thrift"), Not(HasSubstr("Traceback"))));
}

TEST(OfflineGame, NeedsNothingButAFirstScript) {
    const Testing::TempFolder folder;
    // One divided by four in fixed point prints as 0.25, and the output is compared whole, so the
    // engine may print nothing of its own there.
    folder.Write("game/Assets/_LuaBuild/Lua/startup.bytes", "print(FixedPoint.FP._1 / 4) Engine.Application.Quit()");
    Engine::Pack(folder / "game", folder / "out");
    const ProcessResult run =
        Testing::RunProcess({TORVIK_PROGRAM, "run", folder / "out/app", "--headless", "--data", folder / "data"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, "0.25\n");
}

}  // namespace
