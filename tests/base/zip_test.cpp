/*
 * Writes small archives in memory and reads them back from bytes and from files, checking
 * contents, passwords and the errors that damaged input gives.
 */
#include "base/zip.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace Base {
namespace {

std::string Sample(ZipOptions options = {}) {
    ZipWriter writer(std::move(options));
    writer.Add("目录/");
    writer.Add("目录/long", std::string(100000, 'x'));
    writer.Add("empty");
    return writer.Finish();
}

TEST(Zip, ReadsFromAnOffsetWhatWasWritten) {
    const Testing::TempFolder folder;
    // The archive starts at byte 6, the length of "prefix".
    const ZipReader reader = ZipReader::FromFile(folder.Write("file", "prefix" + Sample()), 6);
    ASSERT_EQ(reader.Entries().size(), 3U);
    EXPECT_TRUE(reader.Entries()[0].IsFolder());
    EXPECT_EQ(reader.Read(*reader.Find("目录/long")), std::string(100000, 'x'));
    EXPECT_EQ(reader.Read(2), "");
    EXPECT_TRUE(ZipReader::FromBytes(ZipWriter().Finish()).Entries().empty());
}

TEST(Zip, NeedsTheRightPassword) {
    const ZipReader reader = ZipReader::FromBytes(Sample({.password = "open", .time = 1'700'000'000}));
    EXPECT_EQ(reader.Read(1, "open").size(), 100000U);
    EXPECT_THROW((void)reader.Read(1, "shut"), ZipError);
    EXPECT_THROW((void)reader.Read(1), ZipError);
}

TEST(Zip, DamageIsAnError) {
    const Testing::TempFolder folder;
    std::string bytes = Sample();
    // A ZIP archive ends with a directory record of at least 22 bytes, so cutting 30 takes it
    // away.
    EXPECT_THROW((void)ZipReader::FromBytes(bytes.substr(0, bytes.size() - 30)), ZipError);
    EXPECT_THROW((void)ZipReader::FromFile(folder.Write("short", "prefix"), 6), ZipError);
    // Nothing but the checksum shows a change to bytes that did not compress.
    ZipWriter writer;
    writer.Add("file", "\x91\xA2\xB3\xC4");
    bytes = writer.Finish();
    // The stored bytes follow the 4-letter name, so +6 changes one bit in the third of them, 0xB3.
    bytes[bytes.find("file") + 6] ^= 1;
    EXPECT_THROW((void)ZipReader::FromBytes(bytes).Read(0), ZipError);
}

}  // namespace
}  // namespace Base
