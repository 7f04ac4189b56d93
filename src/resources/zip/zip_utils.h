#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/zip.h"

namespace Ilvo {

/// Packs files and folders into zip archives, and unpacks them. Any thread. An empty password is none, and a callback
/// may be null; one that is given hears of the end exactly once, unless a failure is thrown.
struct ZipUtils {
    /// Appended to an output name for as long as that is taken.
    static inline std::string m_SameConflictExt = "Zip";

    struct ZipCallback : Base::Object {
        /// False leaves the entry out, and with a folder all that is in it.
        virtual bool OnPreZip(const Base::ZipEntry& /*entry*/) { return true; }
        virtual void OnPostZip(const Base::ZipEntry& /*entry*/) {}
        virtual void OnFinished(bool /*result*/) {}
    };

    struct UnzipCallback : Base::Object {
        /// False skips the entry.
        virtual bool OnPreUnzip(const Base::ZipEntry& /*entry*/) { return true; }
        /// For files only.
        virtual void OnPostUnzip(const Base::ZipEntry& /*entry*/) {}
        virtual void OnFinished(bool /*result*/) {}
    };

    /// A file given here becomes the entry "/NAME", and a folder "NAME/" with all that is below it. If `outputPath` is
    /// taken, `sameDele` lets the finished archive replace what is there; otherwise the archive gets a longer name.
    /// After a failure, what had been packed by then is left under the free name.
    static bool Zip(const std::vector<std::string>& paths, const std::string& outputPath, bool sameDele = false,
                    const std::string& password = {}, ZipCallback* callback = nullptr);

    /// Whether the list of entries can be read, which takes no password.
    [[nodiscard]] static bool IsZipFile(const std::string& filePath, const std::string& password = {});

    /// Stops at the first entry that fails or would leave `outputPath`; the files before it stay. Fails before it
    /// writes anything if the entries announce more bytes than the disk has room for.
    static bool UnzipFile(const std::string& filePath, const std::string& outputPath, const std::string& password = {},
                          UnzipCallback* callback = nullptr);
    // These two throw, where the form above warns, if the archive cannot be opened or a folder cannot be made.
    static bool UnzipFile(std::istream& stream, const std::string& outputPath, const std::string& password = {},
                          UnzipCallback* callback = nullptr);
    static bool UnzipBytes(std::string bytes, const std::string& outputPath, const std::string& password = {},
                           UnzipCallback* callback = nullptr);
};

}  // namespace Ilvo
