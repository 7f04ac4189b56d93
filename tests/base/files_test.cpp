/*
 * Checks file writing on a real folder: replacement as a whole, the order in which data and names
 * reach the disk, and the joining of paths that must stay below a root. Failures are expected as
 * FileError.
 */
#include "base/files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "base/digest.h"
#include "support/synced_files.h"
#include "support/temp_folder.h"

namespace Base {
namespace {

using namespace std::literals;

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    const Testing::TempFolder folder;
    // The three-byte mark shows which calls see raw bytes: ReadText drops it, while the digest
    // covers it.
    const std::string bytes = "\xEF\xBB\xBF" + std::string(100000, '\0');
    WriteAtomically(folder / "a/b", "old");
    WriteAtomically(folder / "a/b", bytes);
    EXPECT_THROW(WriteAtomically(folder / "a", "a folder is in the way"), FileError);

    EXPECT_THAT(ListFiles(folder.Path()), testing::ElementsAre("a/b"));
    EXPECT_EQ(ReadText(folder / "a/b"), bytes.substr(3));
    EXPECT_EQ(Md5HexOfFile(folder / "a/b"), Md5Hex(bytes));
    EXPECT_THROW((void)ReadBytes(folder / "a"), FileError);
    EXPECT_THROW((void)Md5HexOfFile(folder / "missing"), FileError);
}

TEST(Files, AnAtomicWriteReachesTheDiskBeforeItsNameAndItsNameToo) {
    const Testing::TempFolder folder;
    WriteAtomically(folder / "a/b", "new");
    const std::vector<std::string> synced = Testing::SyncedPaths();
    ASSERT_GE(synced.size(), 2U);
    const std::string place = std::filesystem::canonical(folder / "a");
    EXPECT_THAT(synced[synced.size() - 2], testing::StartsWith(place + "/b.")) << "the draft, before its rename";
    // The folder is synced last, since the rename is an entry in the folder and not part of the
    // file's data.
    EXPECT_EQ(synced.back(), place);
}

TEST(Files, ContainedJoinRefusesEveryWayOut) {
    EXPECT_EQ(JoinContained("root/", "a..b/..c"), "root/a..b/..c");
    // Even "a/.." is refused, though it ends at the root itself. The sv suffix keeps the zero byte
    // in the last path, which a plain C string would end at.
    for (const auto path : {"/etc"sv, ".."sv, "../a"sv, "a/../../b"sv, "a/.."sv, "a\\b"sv, "a\0b"sv}) {
        EXPECT_THROW((void)JoinContained("root", path), FileError) << path;
    }
}

}  // namespace
}  // namespace Base
