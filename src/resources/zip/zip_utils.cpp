/*
 * Packs paths into a zip archive and unpacks archives into a folder. For packing, a Packer
 * collects the entries, and Zip then writes the finished bytes under a free name and may move them
 * over the old output. For unpacking, the public forms open a reader and hand it to Extract, which
 * checks the room on the disk and then writes entry by entry. Pre callbacks decide whether an
 * entry takes part, and the results leave through Finish, which reports the end.
 */
#include "resources/zip/zip_utils.h"

#include <algorithm>
#include <filesystem>
#include <istream>
#include <iterator>
#include <limits>

#include "base/file_writer.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/host/host.h"

namespace Ilvo {
namespace {

namespace fs = std::filesystem;

// A template because the two callback types share no OnFinished. It hands the result back, so that
// a caller can report and return in one statement. Call it once on each way out, and not before
// calling a function that reports by itself.
template <class Callback>
bool Finish(Callback* callback, bool result) {
    if (callback) {
        callback->OnFinished(result);
    }
    return result;
}

// Walks files and folders into one archive. Nothing reaches the output path from here: Zip fetches
// the whole archive through Bytes and writes it.
class Packer {
public:
    // The time is taken once, so all entries are packed under the same one. The callback is
    // borrowed, may be null and must outlive the packer.
    Packer(const std::string& password, ZipUtils::ZipCallback* callback)
        : m_archive(
              {.password = password, .time = std::chrono::system_clock::to_time_t(Engine::CurrentHost().UtcNow())}),
          m_callback(callback) {}

    bool Add(const std::string& path) {
        if (Base::FolderExists(path)) {
            // The end is trimmed so that the folder's own name is last in the path: "art/" becomes
            // "art", from which FileName can take "art".
            return AddFolder(std::string(Base::TrimEnd(path, "/")), "");
        }
        // A path that is neither a folder nor a file gives false, which makes the whole Zip call
        // report failure.
        return Base::FileExists(path) && AddFile(path, "");
    }

    [[nodiscard]] std::string Bytes() const { return m_archive.Finish(); }

private:
    // True means that nothing went wrong, not that the file was packed: one that the callback
    // declines also gives true. A failure is logged and becomes false, and that includes an
    // exception from either callback.
    bool AddFile(const std::string& path, const std::string& parent) {
        try {
            Base::ZipEntry entry{parent + "/" + Base::FileName(path)};
            // Asked before the file is read, so a declined file costs no reading, but OnPreZip
            // does not learn the size. OnPostZip does.
            if (Admits(entry)) {
                std::string bytes = Base::ReadBytes(path);
                // Must come before the move below, after which `bytes` no longer holds the
                // content.
                entry.size = bytes.size();
                m_archive.Add(entry.name, std::move(bytes));
                Announce(entry);
            }
            return true;
        } catch (const std::exception& failure) {
            Base::LogError("[ZipUtility.ZipFile]: {}", failure.what());
            return false;
        }
    }

    // Packs the folder's entry, then its files, then its subfolders. For "art" with a.png and
    // sub/b.png the order is "art/", "art/a.png", "art/sub/", "art/sub/b.png". OnPostZip for
    // "art/" comes last, and only if everything below it succeeded.
    bool AddFolder(const std::string& path, const std::string& parent) {
        const std::string name = Base::JoinPath(parent, Base::FileName(path));
        // In a zip archive the slash at the end marks a folder.
        const Base::ZipEntry entry{name + "/"};
        std::vector<std::string> folders;
        bool filesPacked = true;
        try {
            if (!Admits(entry)) {
                // Declining a folder is no failure. Returning before the listing is what keeps its
                // whole content out.
                return true;
            }
            m_archive.Add(entry.name);
            for (const fs::directory_entry& child : fs::directory_iterator(path)) {
                if (child.is_directory()) {
                    folders.push_back(child.path());
                } else {
                    // AddFile stands on the left so that it runs even after an earlier file has
                    // failed. The other way round, the first failure would keep the remaining
                    // files out of the archive.
                    filesPacked = AddFile(child.path(), name) && filesPacked;
                }
            }
        } catch (const std::exception& failure) {
            Base::LogError("[ZipUtility.ZipDirectory]: {}", failure.what());
            return false;
        }
        // Subfolders are tried only if all files went in, and the first one that fails ends the
        // search.
        if (!filesPacked || !std::ranges::all_of(folders, [&](auto& folder) { return AddFolder(folder, name); })) {
            return false;
        }
        Announce(entry);
        return true;
    }

    bool Admits(const Base::ZipEntry& entry) { return !m_callback || m_callback->OnPreZip(entry); }

    void Announce(const Base::ZipEntry& entry) {
        if (m_callback) {
            m_callback->OnPostZip(entry);
        }
    }

    Base::ZipWriter m_archive;
    ZipUtils::ZipCallback* m_callback;
};

// With the suffix "Zip", a taken "a.zip" becomes "a.zipZip", and if that is taken too,
// "a.zipZipZip". An empty suffix would leave the name unchanged and the loop without end, hence
// the fallback.
std::string FreeName(std::string path) {
    const std::string suffix = ZipUtils::m_SameConflictExt.empty() ? "Zip" : ZipUtils::m_SameConflictExt;
    while (Base::FileExists(path) || Base::FolderExists(path)) {
        path += suffix;
    }
    return path;
}

// Writes the entry piece by piece instead of holding it whole. On a failure the partly written
// file is removed, and the exception goes on to Extract, which logs it and stops.
void ExtractFile(const Base::ZipReader& archive, std::size_t index, const std::string& target,
                 const std::string& password) {
    Base::FileWriter file(target);
    try {
        archive.Stream(
            index, [&](std::string_view piece) { file.Write(piece); }, password);
    } catch (const std::exception&) {
        Base::RemoveFile(target);
        throw;
    }
}

/// Reading never gives more than an entry announces, so what the entries announce bounds what an archive can write,
/// however small it is itself. One that would fill the disk is refused before anything is written.
void CheckRoom(const Base::ZipReader& archive, const std::string& outputPath) {
    std::uint64_t announced = 0;
    for (const Base::ZipEntry& entry : archive.Entries()) {
        // The sum stops at the largest value instead of wrapping round to a small one that would
        // pass the test below. If it is 10 short of the maximum, an entry of 100 bytes adds just
        // 10.
        announced += std::min<std::uint64_t>(entry.size, std::numeric_limits<std::uint64_t>::max() - announced);
    }
    const std::uint64_t available = fs::space(outputPath).available;
    if (announced > available) {
        throw Base::FileError(fmt::format("The archive's entries take {} bytes, and \"{}\" has room for {}", announced,
                                          outputPath, available));
    }
}

// Returns false for a failure it has logged. Failing to create a folder throws instead, as both
// CreateFolders calls stand outside the try blocks, and each public form deals with that in its
// own way.
bool Extract(const Base::ZipReader& archive, const std::string& outputPath, const std::string& password,
             ZipUtils::UnzipCallback* callback) {
    // Has to come before CheckRoom, since fs::space fails for a path that does not exist.
    Base::CreateFolders(outputPath);
    try {
        CheckRoom(archive, outputPath);
    } catch (const std::exception& failure) {
        Base::LogError("[ZipUtility.UnzipFile]: {}", failure.what());
        return false;
    }
    for (std::size_t index = 0; index < archive.Entries().size(); ++index) {
        const Base::ZipEntry& entry = archive.Entries()[index];
        // Skipping is no failure: an archive whose entries are all declined still gives true.
        // OnPreUnzip is asked about folders too, but not about an entry without a name.
        if (entry.name.empty() || (callback && !callback->OnPreUnzip(entry))) {
            continue;
        }
        // Zip names a single file "/NAME". Without the slash, "/a.txt" lands as a.txt in the
        // output folder.
        const std::string_view name = Base::TrimStart(entry.name, "/");
        // A folder such as "../x/" does not pass this test. It goes on to JoinContained below, and
        // so ends the run as a file outside the output folder does.
        if (entry.IsFolder() && Base::IsContainedPath(name)) {
            Base::CreateFolders(Base::JoinPath(outputPath, name));
            continue;
        }
        try {
            ExtractFile(archive, index, Base::JoinContained(outputPath, name), password);
            // Within the try, so an exception from OnPostUnzip also stops the run, although the
            // file just written stays.
            if (callback) {
                callback->OnPostUnzip(entry);
            }
        } catch (const std::exception& failure) {
            Base::LogError("[ZipUtility.UnzipFile]: {}", failure.what());
            return false;
        }
    }
    return true;
}

}  // namespace

bool ZipUtils::Zip(const std::vector<std::string>& paths, const std::string& outputPath, bool sameDele,
                   const std::string& password, ZipCallback* callback) {
    if (outputPath.empty()) {
        return Finish(callback, false);
    }
    Packer packer(password, callback);
    // Stops at the first path that fails, and later paths are not tried. The archive is written
    // all the same, with what it holds by then.
    bool packed = std::ranges::all_of(paths, [&](const std::string& path) { return packer.Add(path); });
    try {
        // The archive is complete under its own name before the old output is touched, so a failed
        // write leaves the old one in place. With "a.zip" taken and `sameDele` set, "a.zipZip" is
        // written first and then takes the place of "a.zip".
        const std::string name = FreeName(outputPath);
        Base::WriteAtomically(name, packer.Bytes());
        // Equal names mean that the output was free and the archive is already where it belongs.
        // After a packing failure the old output is kept.
        if (packed && sameDele && name != outputPath) {
            // A file cannot replace a folder by renaming, so the folder has to go first.
            if (Base::FolderExists(outputPath)) {
                fs::remove_all(outputPath);
            }
            Base::ReplaceFile(name, outputPath);
        }
    } catch (const std::exception& failure) {
        Base::LogError("[ZipUtility.ZipFile]: {}", failure.what());
        packed = false;
    }
    return Finish(callback, packed);
}

// Opening the reader is the whole test, and its result is dropped. Only a ZipError counts as "no";
// an exception of another type reaches the caller.
bool ZipUtils::IsZipFile(const std::string& filePath, const std::string& /*password*/) {
    try {
        std::ignore = Base::ZipReader::FromFile(filePath);
        return true;
    } catch (const Base::ZipError&) {
        return false;
    }
}

bool ZipUtils::UnzipFile(const std::string& filePath, const std::string& outputPath, const std::string& password,
                         UnzipCallback* callback) {
    bool unpacked = false;
    try {
        unpacked = !filePath.empty() && !outputPath.empty() &&
                   Extract(Base::ZipReader::FromFile(filePath), outputPath, password, callback);
    } catch (const std::exception& failure) {
        Base::LogWarning("[ZipUtility.UnzipFile]: {}", failure.what());
    }
    // Outside the try, so that an exception from OnFinished is not taken for an unpacking failure.
    return Finish(callback, unpacked);
}

// Reads from the stream's present position to its end. UnzipBytes reports the end, so only the
// early return here calls Finish.
bool ZipUtils::UnzipFile(std::istream& stream, const std::string& outputPath, const std::string& password,
                         UnzipCallback* callback) {
    if (!stream) {
        return Finish(callback, false);
    }
    return UnzipBytes({std::istreambuf_iterator<char>(stream), {}}, outputPath, password, callback);
}

bool ZipUtils::UnzipBytes(std::string bytes, const std::string& outputPath, const std::string& password,
                          UnzipCallback* callback) {
    // Extract runs before Finish is entered, so when it throws, OnFinished is not called.
    return Finish(callback, !outputPath.empty() &&
                                Extract(Base::ZipReader::FromBytes(std::move(bytes)), outputPath, password, callback));
}

}  // namespace Ilvo
