#include <gmock/gmock.h>

#include <regex>

#include "app/wiring.h"
#include "base/files.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "engine/assets/packer.h"
#include "engine/graphics/image.h"
#include "engine/host/preferences.h"
#include "sample_game.h"
#include "support/child_process.h"
#include "support/test_host.h"

namespace {

using namespace testing;

/// The guide's game, made as the guide says: its own folder, with the sample's Thrift module and mixer beside it.
class Tutorial : public Test {
protected:
    Tutorial() {
        using std::filesystem::copy;
        using enum std::filesystem::copy_options;
        copy(DOCS_FOLDER "/tutorial", folder / "game", recursive);
        copy(SAMPLE_FOLDER "/lua/Network/Thrift/thrift.lua", folder / "game/lua");
        std::filesystem::create_directories(folder / "game/Assets/InBundle");
        copy(SAMPLE_FOLDER "/Assets/InBundle/AudioMixer", folder / "game/Assets/InBundle/AudioMixer", recursive);
        Engine::Pack(folder / "game", folder / "out");
    }

    /// Plays `input` against the game server, as a player whose preferences are in "data".
    Testing::ProcessResult Play(std::string_view input) const {
        return Testing::RunProcess(
            {TORVIK_PROGRAM, "run", folder / "out/app", "--headless", "--size", "640x360", "--data", folder / "data",
             "--input", folder.Write("input.txt", fmt::format("timeout 60\n{}\nquit\n", input))},
            {}, {.folder = folder.Path(), .environment = {"LC_ALL=C.UTF-8"}});
    }

    Testing::TempFolder folder;
    Testing::TestHost& host = Testing::TestHost::Install();
};

/// The errors of a run, but for the hot-update code that this game does not have.
std::vector<std::string> ErrorsButHotCode(const Testing::ProcessResult& run) {
    std::vector<std::string> errors = Testing::LoggedErrors(run);
    std::erase_if(errors, [](const std::string& line) { return Base::Contains(line, "b_hotcode.engine3d"); });
    return errors;
}

/// The star's gold: nothing else on the screen is that colour while a round runs.
int StarPixels(const std::string& png) {
    const Engine::Image image = Engine::Image::Decode(png);
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const auto pixel = image.At(x, y);
            count += pixel.r > 0.9f && pixel.g > 0.5f && pixel.b < 0.4f ? 1 : 0;
        }
    }
    return count;
}

TEST_F(Tutorial, ARoundReachesTheGameServerAndKeepsTheBestScore) {
    Testing::ChildProcess server({"/usr/bin/python3", SAMPLE_FOLDER "/servers/game_server.py"});
    const std::string port = server.ReadLine();
    // The game reads the server's address from its preferences. This process keeps the preferences file that it
    // opened last, so it writes one elsewhere for the game, and opens the game's only once the game is over.
    host.folders.persistent = folder / "seed";
    Engine::Preferences::SetText("server", "127.0.0.1:" + port);
    std::filesystem::copy(folder / "seed", folder / "data");

    const Testing::ProcessResult first = Play(R"(
        await-text Hud "Best 0"
        tap Star
        screenshot playing.png
        tap Star
        tap Star
        tap Star
        tap Star
        await-text Result "Time's up: 5 stars"
        await-text Hud "Best 5"
        await-text Server "caught 5 stars")");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_THAT(ErrorsButHotCode(first), IsEmpty());
    EXPECT_GT(StarPixels(folder.Read("playing.png")), 500);

    // A lower score leaves the best alone, and the button starts another round.
    const Testing::ProcessResult second = Play(R"(
        await-text Hud "Score 0      Best 5"
        tap Star
        tap Star
        await-text Result "Time's up: 2 stars"
        await-text Server "caught 2 stars"
        tap Again
        await-text Hud "Score 0      Best 5"
        tap Star
        await-text Hud "Score 1")");
    ASSERT_EQ(second.exitCode, 0) << second.errors;

    host.folders.persistent = folder / "data";
    EXPECT_EQ(Engine::Preferences::GetInt("best"), 5);
    EXPECT_THAT(Engine::Preferences::GetText("name"), MatchesRegex("Player [0-9]+"));
}

/// The blocks of code in the guide that are fenced as `language`, joined by empty lines.
std::string GuideBlocks(std::string_view language) {
    const std::string guide = Base::ReadText(DOCS_FOLDER "/writing-a-game.md");
    const std::regex fenced(fmt::format("```{}\n([\\s\\S]*?)```", language));
    std::string blocks;
    for (std::sregex_iterator block(guide.begin(), guide.end(), fenced), end; block != end; ++block) {
        blocks += (blocks.empty() ? "" : "\n") + (*block)[1].str();
    }
    return blocks;
}

TEST(TutorialGuide, ShowsTheWholeGameInOrderAndNothingElse) {
    EXPECT_EQ(GuideBlocks("lua"), Base::ReadText(DOCS_FOLDER "/tutorial/lua/startup.lua"));
    EXPECT_EQ(GuideBlocks("json"), Base::ReadText(DOCS_FOLDER "/tutorial/pack.json"));
}

TEST(TutorialGuide, LinksEachClassThatItNamesToTheReference) {
    Testing::TestHost::Install();
    App::WireModules();
    const std::string guide = Base::ReadText(DOCS_FOLDER "/writing-a-game.md");
    static const std::regex kLink(R"(\[`([\w.]+)`\]\(lua-reference\.md#([\w.]+)\))");
    std::vector<std::string> linked;
    for (std::sregex_iterator link(guide.begin(), guide.end(), kLink), end; link != end; ++link) {
        EXPECT_EQ((*link)[1], (*link)[2]);
        EXPECT_NE(Base::Types().Find((*link)[2].str()), nullptr) << (*link)[2];
        linked.push_back((*link)[2]);
    }
    EXPECT_THAT(linked, Contains("Engine.SoundClip"));
}

}  // namespace
