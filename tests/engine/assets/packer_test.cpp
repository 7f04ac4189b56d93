/*
 * Packs a small source tree by the recipe in its pack.json and compares the result with what the
 * recipe asks for. The fixture writes the tree into one temporary folder and the tests pack into
 * another, which receives a "network" part with versioned manifests and an "app" part with the
 * bundles that ship. Dependencies between bundles follow from the paths that assets mention. The
 * tests read manifests, hashes and bundles back from disk, pack again to compare bytes, and expect
 * exceptions for faulty recipes and for folders that must not be replaced.
 */
#include "engine/assets/packer.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "base/digest.h"
#include "base/files.h"
#include "base/zip.h"
#include "engine/assets/bundle.h"
#include "engine/assets/text_asset.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Three bundles are named in the recipe, and Assets/Maps is left to none of them, so a fourth is
// made for it. The folder Assets/UI/Art lies within that of "ui" but goes to "art", the closer
// match.
class Packer : public testing::Test {
protected:
    Packer() {
        source.Write("app.json", R"({"version": "1.2.3"})");
        source.Write("pack.json", R"({"orders": ["ui"], "bundles": [
            {"name": "ui", "assets": ["Assets/UI"], "group": 2, "priority": -1, "ship": false, "dir": "late"},
            {"name": "art", "assets": ["Assets/UI/Art/"]},
            {"name": "lua", "assets": [{"from": "lua", "to": "Assets/Lua", "extension": ".bytes"}]}]})");
        // Relative to the folder of the prefab. It ties "ui" to "art", and through the material to
        // the maps as well.
        source.Write("Assets/UI/Panel.prefab", R"({"components": [{"material": "Art/red.mat"}]})");
        // Written in other case and with a part after "#", and still a reference to
        // Assets/Maps/red.png.
        source.Write("Assets/UI/Art/red.mat", R"({"texture": "assets/maps/RED.png#part"})");
        source.Write("Assets/Maps/red.png", "\x89PNG");
        // Points back to the material, so that the assets refer to each other in a circle.
        source.Write("Assets/Maps/red.png.import", R"({"back": "../UI/Art/red.mat"})");
        // The path stands in a script, where it must not count as a dependency.
        source.Write("lua/a/main.lua", "print 'Assets/Maps/red.png'");
        source.Write(".git/config", "");
    }

    Testing::TempFolder source;
    Testing::TempFolder out;
};

TEST_F(Packer, ListsDirectAndIndirectDependenciesInBothManifests) {
    const PackResult result = Pack(source.Path(), out.Path());
    const PackedBundle& ui = result.Get("ui");
    EXPECT_EQ(result.bundles.size(), 4U);
    EXPECT_THAT(result.Get("art").depends, ElementsAre("assets_maps.engine3d"));
    EXPECT_THAT(result.Get("assets_maps.engine3d").assets, ElementsAre("Assets/Maps/red.png"));
    EXPECT_THAT(result.Get("lua").depends, ElementsAre());

    // The file name is the hash followed by the bundle's name, in the folder that "dir" gives.
    const std::string bytes = out.Read("network/late/" + ui.md5 + "ui");
    const std::string manifest = out.Read("network/1.2.3");
    // Compared as raw text, so the order of members and the lack of spaces matter as well. Hash
    // and size are worked out from the stored bytes, not taken from the result. Doubled braces
    // stand for single ones in the format string.
    EXPECT_THAT(manifest, testing::StartsWith(fmt::format(R"({{"bundles":[{{"assetBundleName":"ui","dir":"late/",)"
                                                          R"("depends":["art","assets_maps.engine3d"],)"
                                                          R"("assetsMetas":[{{"assetName":"Assets/UI/Panel.prefab"}}],)"
                                                          R"("md5":"{}","group":2,"priority":-1,"size":{},"state":0}})",
                                                          Base::Md5Hex(bytes), bytes.size())));
    EXPECT_THAT(manifest, testing::EndsWith(R"("state":0}],"orders":["ui"]})"));
    const auto compressed = Base::ZipReader::FromFile(out / "network/1.2.3.cmp");
    EXPECT_EQ(compressed.Read(compressed.Find("1.2.3").value()), manifest);
    EXPECT_EQ(result.compressedManifestMd5, Base::Md5HexOfFile(out / "network/1.2.3.cmp"));

    // In the app's manifest "ui", which does not ship, keeps state 0 and comes first; a bundle
    // that ships has state 1.
    EXPECT_THAT(out.Read("app/StreamingAssets/manifest"), testing::ContainsRegex("\"state\":0.*\"state\":1"));
    EXPECT_FALSE(Base::FileExists(out / ("app/StreamingAssets/" + ui.StoredPath())));
    const auto lua = Bundle::Open(out / ("app/StreamingAssets/" + result.Get("lua").StoredPath()));
    // "from", "to" and "extension" together turn lua/a/main.lua into Assets/Lua/a/main.bytes.
    EXPECT_THAT(lua->Load<TextAsset>("Assets/Lua/a/main.bytes")->Text(), HasSubstr("print"));
}

TEST_F(Packer, TheSameSourceGivesTheSameBytesAndAChangeTouchesOneBundle) {
    const PackResult first = Pack(source.Path(), out.Path());
    // Neither the time of a file nor the time zone set next may find its way into the bytes.
    std::filesystem::last_write_time(source / "lua/a/main.lua", {});
    ::setenv("TZ", "XYZ-9", 1);
    // The target lies inside the source here. The second run meets the output of the first and
    // must not pack it.
    Pack(source.Path(), source / "build");
    Pack(source.Path(), source / "build");
    // Ends the test if the lists differ, since the loop reads both folders by the same names.
    ASSERT_EQ(Base::ListFiles(source / "build"), Base::ListFiles(out.Path()));
    for (const std::string& path : Base::ListFiles(out.Path())) {
        EXPECT_EQ(source.Read("build/" + path), out.Read(path)) << path;
    }

    source.Write("lua/a/main.lua", "changed");
    const PackResult second = Pack(source.Path(), out.Path());
    EXPECT_EQ(second.Get("art").md5, first.Get("art").md5);
    EXPECT_NE(second.Get("lua").md5, first.Get("lua").md5);
    // The network folder keeps the bundle of the earlier run, while the app folder holds the new
    // one in its place.
    EXPECT_TRUE(Base::FileExists(out / ("network/" + first.Get("lua").StoredPath())));
    EXPECT_FALSE(Base::FileExists(out / ("app/StreamingAssets/" + first.Get("lua").StoredPath())));
}

TEST_F(Packer, AFaultyRecipeIsNamedAndNothingIsWritten) {
    // Each recipe has a single fault, and the message must name it. "Asset" is no folder, merely
    // the beginning of one, and the script mapped to "assets/maps/red.png" collides with a file
    // whose path differs in case alone.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"bundle": []})", "bundle"},
        {R"({"bundles": [{"name": "Upper"}]})", "Upper"},
        {R"({"bundles": [{"name": "../a"}]})", "../a"},
        {R"({"bundles": [{"name": "twice"}, {"name": "twice"}]})", "twice"},
        {R"({"bundles": [{"name": "a", "group": 70000}]})", "group"},
        {R"({"bundles": [{"name": "a", "assets": ["Asset"]}]})", "Asset"},
        {R"({"bundles": [{"name": "a", "assets": [{"from": "lua/a/main.lua", "to": "assets/maps/red.png"}]}]})", "red"},
        {R"({"dir": "../"})", "../"},
        {R"({"orders": ["nobody"]})", "nobody"},
    };
    for (const auto& [recipe, hint] : cases) {
        source.Write("pack.json", recipe);
        EXPECT_THAT([&] { Pack(source.Path(), out.Path()); },
                    testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("pack.json"), HasSubstr(hint))));
    }
    // Checked once for all the recipes, as a file left by any of them would still be there.
    EXPECT_THAT(Base::ListFiles(out.Path()), ElementsAre());
}

TEST_F(Packer, NeverClearsAFolderThatItDidNotMake) {
    out.Write("app/Resources/precious.txt", "mine");
    // The app folder holds something that Pack did not write, so the call has to fail before it
    // clears anything.
    EXPECT_THROW(Pack(source.Path(), out.Path()), Base::FileError);
    out.Write("app/app.json", "{}");
    // Here the source is the very folder that the output would replace.
    EXPECT_THROW(Pack(out / "app", out.Path()), Base::FileError);
    EXPECT_EQ(out.Read("app/Resources/precious.txt"), "mine");
}

}  // namespace
}  // namespace Engine
