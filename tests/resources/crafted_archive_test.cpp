// Archives made to do harm: their entries climb out of the folder, are links or bombs, or come twice.

#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "base/zip.h"
#include "content.h"
#include "crafted_zip.h"
#include "engine/assets/bundle.h"
#include "engine/assets/formats.h"
#include "engine/assets/text_asset.h"
#include "resources/manifest/resource_manifest.h"
#include "resources/zip/zip_utils.h"

namespace Ilvo {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

using Entries = std::vector<std::pair<std::string, std::string>>;

std::string Archive(const Entries& entries) {
    Base::ZipWriter writer;
    for (const auto& [name, bytes] : entries) {
        writer.Add(name, bytes);
    }
    return writer.Finish();
}

/// An archive in which the entry "twice" comes twice, the first time with "first".
std::string NameTwice() {
    // Both names have five letters, so replacing one in the finished bytes shifts no offset, and
    // it changes the entry's local header and its central record alike.
    return Base::ReplaceAll(Archive({{"twice", "first"}, {"twide", "second"}}), "twide", "twice");
}

struct CraftedArchives : Testing::DeviceTest {
    /// Every file and folder in the workshop, which fails the test if one is a link.
    [[nodiscard]] std::vector<std::string> Everything() const {
        std::vector<std::string> paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(workshop.Path())) {
            EXPECT_FALSE(entry.is_symlink()) << entry.path();
            paths.push_back(fs::relative(entry.path(), workshop.Path()).generic_string());
        }
        // Directory order is unspecified, while the tests compare these lists in order.
        std::ranges::sort(paths);
        return paths;
    }

    const std::string target = workshop / "target";
};

TEST_F(CraftedArchives, UnpackingWritesOnlyInsideItsFolder) {
    // The bomb holds 1,048,576 bytes but announces 4096, so it is refused and leaves no file.
    const std::string bomb(1 << 20, '\0');
    // `unpacks` is the expected return value and `written` the names left in the target, in sorted
    // order. A refusal keeps what was unpacked before the bad entry, as a.txt in the first case.
    const struct {
        const char* what;
        std::string archive;
        bool unpacks;
        std::vector<std::string> written;
    } cases[] = {
        {"a climb", Archive({{"a.txt", "a"}, {"../escaped", "x"}}), false, {"a.txt"}},
        {"a climb through a folder", Archive({{"d/../../escaped", "x"}}), false, {}},
        {"a climbing folder", Archive({{"../escaped/", ""}}), false, {}},
        {"an absolute name", Archive({{"/a.txt", "a"}}), true, {"a.txt"}},
        {"an absolute climb", Archive({{"//d/../../escaped", "x"}}), false, {}},
        {"links", Testing::AsLinks(Archive({{"up", "../escaped"}, {"root", "/"}})), true, {"root", "up"}},
        {"a bomb", Testing::Announcing(Archive({{"bomb", bomb}}), 4096), false, {}},
        {"a name twice", NameTwice(), true, {"twice"}},
    };
    for (const auto& each : cases) {
        fs::remove_all(target);
        EXPECT_EQ(ZipUtils::UnzipBytes(each.archive, target), each.unpacks) << each.what;
        // The target folder itself is expected in each case, even if the archive was refused and
        // nothing was written.
        std::vector<std::string> expected{"target"};
        for (const std::string& name : each.written) {
            expected.push_back("target/" + name);
        }
        // Looks through the whole workshop, not just the target, because "../escaped" would land
        // beside it.
        EXPECT_THAT(Everything(), ElementsAreArray(expected)) << each.what;
    }
    // Reads what the last case has left behind, so the archive with a name twice has to stay last
    // in the table.
    EXPECT_EQ(workshop.Read("target/twice"), "second") << "the later entry stays";
    fs::remove_all(target);
    ZipUtils::UnzipBytes(Testing::AsLinks(Archive({{"up", "../escaped"}})), target);
    EXPECT_EQ(workshop.Read("target/up"), "../escaped") << "a link is a plain file";
}

TEST_F(CraftedArchives, ACompressedManifestGivesOnlyTheManifest) {
    const std::string archive = workshop / "1.0.2.cmp";
    const std::string unzip = workshop / "unzip";
    const std::string manifest = workshop / "1.0.2";
    const auto unpack = [&](const std::string& bytes) {
        Base::WriteBytes(archive, bytes);
        // Removes the manifest of an earlier call, so one that is found afterwards comes from this
        // archive.
        fs::remove(manifest);
        return Testing::Manager().UnZipManifest(archive, unzip, unzip + "/1.0.2", manifest);
    };

    // Only the entry with the manifest's name is taken. The absolute and the climbing ones are
    // passed over without making the call fail.
    EXPECT_TRUE(unpack(Archive({{"other/", ""}, {"/etc/profile", "x"}, {"1.0.2", "{}"}, {"../up", "x"}})));
    EXPECT_EQ(workshop.Read("1.0.2"), "{}");
    // The archive is gone after a success, and the unzip folder is left empty.
    EXPECT_THAT(Everything(), ElementsAre("1.0.2", "unzip"));

    ASSERT_TRUE(ResourceManifest::ZipManifest(workshop.Write("made/1.0.2", "made"), archive));
    // Called directly, without the lambda's removal, so the "{}" from before is still there and
    // has to be replaced.
    EXPECT_TRUE(Testing::Manager().UnZipManifest(archive, unzip, unzip + "/1.0.2", manifest));
    EXPECT_EQ(workshop.Read("1.0.2"), "made") << "as the packing names it, behind a /";
    fs::remove_all(workshop / "made");

    // As in NameTwice, the replaced name has the same length, so the archive's offsets stay right.
    const std::string twice = Base::ReplaceAll(Archive({{"1.0.2", "first"}, {"1.0.3", "second"}}), "1.0.3", "1.0.2");
    // The manifest must be there exactly once: two entries of that name are refused, and so is an
    // archive that has none. The archive itself is kept then.
    for (const std::string& bytes : {twice, Archive({{"other", "{}"}})}) {
        EXPECT_FALSE(unpack(bytes));
        EXPECT_THAT(Everything(), ElementsAre("1.0.2.cmp", "unzip")) << "nothing is kept but the archive";
    }
}

TEST_F(CraftedArchives, ABundleRefusesAPathTwiceAndAnAssetTooLargeToRead) {
    const auto open = [&](const std::string& archive) {
        // A bundle is a prefix of fixed size with a zip archive behind it. The prefix is filled
        // with dashes here, and the archive is still read.
        const std::string path = workshop.Write("a.bundle", std::string(Engine::kBundlePrefixSize, '-') + archive);
        return Engine::Bundle::Open(path);
    };
    EXPECT_FALSE(open(NameTwice()));
    // Paths in a bundle are compared without regard to case, so these two are the same.
    EXPECT_FALSE(open(Archive({{"Story.txt", "a"}, {"story.TXT", "b"}})));
    // One byte above the limit of 268,435,456 is refused when the bundle is opened, although the
    // entry really holds a single byte.
    EXPECT_FALSE(open(Testing::Announcing(Archive({{"a.txt", "a"}}), Engine::kLargestBundleAsset + 1)));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("\"twice\" comes twice"), HasSubstr("\"story.TXT\" comes twice"),
                                          HasSubstr("\"a.txt\" announces 268435457 bytes")));
    // The errors so far were expected; the check below must see only what the next bundle logs.
    log.Clear();

    // Names are only names in a bundle, and what an entry gives is bounded by what it announces.
    const auto bundle =
        open(Testing::Announcing(Archive({{"../up.txt", "up"}, {"/bomb.txt", std::string(1 << 20, 'x')}}), 2));
    ASSERT_TRUE(bundle);
    // "up" is exactly the 2 bytes announced, so it can be read, again under another case. The
    // other entry gives far more than 2, and fails only when it is loaded, not when the bundle is
    // opened.
    EXPECT_EQ(bundle->Load<Engine::TextAsset>("../UP.txt")->Bytes(), "up");
    EXPECT_FALSE(bundle->Load("/bomb.txt"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Longer than announced")));
    EXPECT_THAT(Everything(), ElementsAre("a.bundle"));
}

}  // namespace
}  // namespace Ilvo
