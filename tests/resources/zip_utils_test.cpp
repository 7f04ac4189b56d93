/*
 * Packs a small tree of files with ZipUtils, unpacks it into a target folder and compares what
 * arrives. Other tests build archives by hand with ZipWriter and pass the bytes straight to
 * UnzipBytes. The failure cases also look at the disk, since a refused archive must leave neither
 * new files nor a damaged old one.
 */
#include "resources/zip/zip_utils.h"

#include <filesystem>

#include "base/files.h"
#include "content.h"
#include "crafted_zip.h"
#include "support/log_capture.h"

namespace Ilvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Zip : Testing::DeviceTest {
    Zip() {
        workshop.Write("d/b.txt", "b");
        workshop.Write("d/s/c.txt", "c");
    }

    // Members are set before the constructor's body runs, so "d" is just a path here and gets its
    // files there.
    const std::vector<std::string> paths{workshop.Write("a.txt", "a"), workshop / "d"};
    const std::string archive = workshop / "out.zip";
    const std::string target = workshop / "target";
};

TEST_F(Zip, PacksAFileAndAFolderTreeAndUnpacksThemWithThePassword) {
    ASSERT_TRUE(ZipUtils::Zip(paths, archive, false, "secret"));
    const auto reader = Base::ZipReader::FromFile(archive);
    std::vector<std::string> names;
    std::ranges::transform(reader.Entries(), std::back_inserter(names), &Base::ZipEntry::name);
    // A file given by itself is named with a leading slash, yet it unpacks inside the target as
    // a.txt.
    EXPECT_THAT(names, ElementsAre("/a.txt", "d/", "d/b.txt", "d/s/", "d/s/c.txt"));
    EXPECT_TRUE(ZipUtils::IsZipFile(archive));
    EXPECT_FALSE(ZipUtils::IsZipFile(paths[0]));

    EXPECT_FALSE(ZipUtils::UnzipFile(archive, target, "wrong"));
    EXPECT_THAT(Base::ListFiles(target), IsEmpty());
    EXPECT_TRUE(ZipUtils::UnzipFile(archive, target, "secret"));
    EXPECT_THAT(Base::ListFiles(target), ElementsAre("a.txt", "d/b.txt", "d/s/c.txt"));
    EXPECT_EQ(workshop.Read("target/d/s/c.txt"), "c");
}

TEST_F(Zip, ATakenNameIsReplacedOnlyOnRequestAndOnlyByAWholeArchive) {
    workshop.Write("out.zip", "old");
    EXPECT_TRUE(ZipUtils::Zip(paths, archive));
    // Without the overwrite flag the new archive moves to "out.zipZip", and "old" stays in
    // out.zip.
    EXPECT_TRUE(ZipUtils::IsZipFile(archive + "Zip"));

    // A link to nowhere cannot be read, so packing fails with the old archive still in place.
    std::filesystem::create_symlink("nowhere", workshop / "d/broken");
    EXPECT_FALSE(ZipUtils::Zip(paths, archive, true));
    EXPECT_EQ(log.Count("[ZipUtility.ZipFile]: "), 1);
    EXPECT_EQ(workshop.Read("out.zip"), "old");

    EXPECT_TRUE(ResourceManifest::ZipManifest(paths[0], archive));
    EXPECT_TRUE(ZipUtils::IsZipFile(archive));
}

TEST_F(Zip, NoEntryLeavesTheOutputFolder) {
    // From the target, "x/../../escaped" goes one level down and two up, which ends beside it in
    // the workshop.
    for (const char* name : {"../escaped", "x/../../escaped", "../escaped/"}) {
        Base::ZipWriter writer;
        writer.Add(name);
        EXPECT_FALSE(ZipUtils::UnzipBytes(writer.Finish(), target)) << name;
        EXPECT_FALSE(std::filesystem::exists(workshop / "escaped"));
    }
    EXPECT_THROW(ZipUtils::UnzipBytes("noise", target), Base::ZipError);
    EXPECT_FALSE(ZipUtils::UnzipFile(paths[0], target));
}

TEST_F(Zip, AnArchiveThatAnnouncesMoreThanTheDiskHoldsWritesNothing) {
    Base::ZipWriter writer;
    for (int i = 0; i < 4096; ++i) {
        writer.Add(fmt::format("{}.bin", i), "x");
    }
    Testing::LogCapture log;
    EXPECT_FALSE(ZipUtils::UnzipBytes(Testing::Announcing(writer.Finish(), 0xFFFFFFF0), target));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("has room for")));
    // is_empty throws for a path that does not exist, so the target folder itself has been made.
    EXPECT_TRUE(std::filesystem::is_empty(target));
}

}  // namespace
}  // namespace Ilvo
