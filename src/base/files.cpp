/*
 * Reads, writes, replaces and lists files through POSIX calls, and takes path strings apart.
 * Contents pass through an `OpenFile`, which owns one descriptor and turns a failure to open, read
 * or write into a `FileError`; `FileWriter` wraps the same class. The atomic write keeps a fixed
 * order: write a draft, sync it, rename it over the target, sync the folder. The helpers that
 * split and join paths know '/' as their only separator and never touch the disk.
 */
#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

#include "base/file_writer.h"
#include "base/text.h"

namespace Base {
namespace {

namespace fs = std::filesystem;

// The default for `code` is read at the call, so come here right after the system call that
// failed, before anything else can change `errno`.
[[noreturn]] void Fail(std::string_view action, std::string_view path, int code = errno) {
    throw FileError(fmt::format("Cannot {} \"{}\": {}", action, path, std::generic_category().message(code)));
}

/// The system would cut such a path short and reach another file.
bool HasNul(std::string_view path) noexcept {
    return path.find('\0') != std::string_view::npos;
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : m_path(path) {
        if (HasNul(path)) {
            Fail("open", path, EINVAL);
        }
        // The mode counts only for a file that is created, and the umask still takes bits away:
        // 0666 under 022 gives 0644.
        m_descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        if (m_descriptor < 0) {
            Fail("open", path);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(m_descriptor); }

    std::string ReadAll() {
        struct stat status {};
        ::fstat(m_descriptor, &status);
        // The extra byte lets the last read find the end without growing the buffer: for a file of
        // 10 bytes, one read fills 10 of 11 and the next returns 0.
        std::string bytes(S_ISREG(status.st_mode) ? status.st_size + 1 : 1, '\0');
        std::size_t filled = 0;
        // Only a raw count of 0, the end, leaves the loop. A count of -1 goes on to `Checked`,
        // which throws or, after an interruption, adds 0.
        while (const ssize_t count = ::read(m_descriptor, bytes.data() + filled, bytes.size() - filled)) {
            filled += Checked(count, "read");
            // A full buffer must grow first, because a read into no space returns 0 and would pass
            // for the end.
            if (filled == bytes.size()) {
                bytes.resize(filled * 2 + 4096);
            }
        }
        bytes.resize(filled);
        return bytes;
    }

    void Write(std::string_view bytes) {
        // `write` may take only part of the bytes, or none if interrupted, so the loop goes on
        // with the rest.
        while (!bytes.empty()) {
            bytes.remove_prefix(Checked(::write(m_descriptor, bytes.data(), bytes.size()), "write"));
        }
    }

    void Sync() { Checked(::fsync(m_descriptor), "write"); }

private:
    std::size_t Checked(ssize_t count, std::string_view action) const {
        if (count < 0 && errno != EINTR) {
            Fail(action, m_path);
        }
        return std::max<ssize_t>(count, 0);
    }

    std::string m_path;
    int m_descriptor = -1;
};

OpenFile OpenForWriting(const std::string& path, int mode) {
    CreateFolders(ParentPath(path));
    return {path, O_WRONLY | O_CREAT | mode};
}

}  // namespace

struct FileWriter::File : OpenFile {
    using OpenFile::OpenFile;
};

FileWriter::FileWriter(const std::string& path) : m_file(std::make_unique<File>(path, O_WRONLY | O_CREAT | O_TRUNC)) {}

FileWriter::~FileWriter() = default;

void FileWriter::Write(std::string_view bytes) {
    m_file->Write(bytes);
}

void FileWriter::Sync() {
    m_file->Sync();
}

void SyncFile(const std::string& path) {
    OpenFile(path, O_RDONLY).Sync();
}

void ReplaceFile(const std::string& from, const std::string& to) {
    if (HasNul(from) || HasNul(to)) {
        Fail("replace", to, EINVAL);
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Fail("replace", to);
    }
    // Until its folder is on the disk, a power cut may take the new name away, even from a file that was synced.
    const std::string folder = ParentPath(to);
    OpenFile(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY).Sync();
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return !HasNul(path) && fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return !HasNul(path) && fs::is_directory(path, ignored);
}

std::string ReadBytes(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string ReadText(const std::string& path) {
    std::string bytes = ReadBytes(path);
    bytes.erase(0, bytes.size() - StripBom(bytes).size());
    return bytes;
}

std::string_view StripBom(std::string_view bytes) noexcept {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return bytes.starts_with(kBom) ? bytes.substr(kBom.size()) : bytes;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    OpenForWriting(path, O_TRUNC).Write(bytes);
}

void AppendBytes(const std::string& path, std::string_view bytes) {
    OpenForWriting(path, O_APPEND).Write(bytes);
}

void WriteAtomically(const std::string& path, std::string_view bytes) {
    static std::atomic<unsigned> serial;
    // The draft lies beside its target because `rename` cannot cross file systems. The process id
    // and the serial keep concurrent drafts apart: process 41 writes "a.txt.41-0.tmp", then
    // "a.txt.41-1.tmp".
    const std::string draft = fmt::format("{}.{}-{}.tmp", path, ::getpid(), serial++);
    OpenFile file = OpenForWriting(draft, O_TRUNC);
    // If only the folder's sync fails, the draft already bears its final name, and `unlink` finds
    // nothing to remove.
    try {
        file.Write(bytes);
        file.Sync();
        ReplaceFile(draft, path);
    } catch (const FileError&) {
        ::unlink(draft.c_str());
        throw;
    }
}

void CreateFolders(const std::string& path) {
    if (HasNul(path)) {
        Fail("create the folder", path, EINVAL);
    }
    std::error_code error;
    // `create_directories` also returns false for folders that exist, so `error` decides. An empty
    // path is the parent of a bare name.
    if (!path.empty() && !fs::create_directories(path, error) && error) {
        Fail("create the folder", path, error.value());
    }
}

bool RemoveFile(const std::string& path) {
    if (HasNul(path)) {
        Fail("remove", path, EINVAL);
    }
    if (::unlink(path.c_str()) == 0) {
        return true;
    }
    if (errno != ENOENT && errno != ENOTDIR) {
        Fail("remove", path);
    }
    return false;
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (FolderExists(folder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().lexically_relative(folder).generic_string());
            }
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string JoinPath(std::string_view first, std::string_view second) {
    // An empty `first` gets no separator, or "b" would become the absolute "/b".
    const bool separated = first.empty() || second.empty() || first.ends_with('/') || second.starts_with('/');
    return fmt::format("{}{}{}", first, separated ? "" : "/", second);
}

bool IsContainedPath(std::string_view relative) noexcept {
    // Only a whole ".." step climbs: "a/../b" is refused, "a..b" passes.
    const bool climbs =
        relative == ".." || relative.starts_with("../") || relative.ends_with("/..") || Contains(relative, "/../");
    return !climbs && !relative.starts_with('/') && !Contains(relative, "\\") && !HasNul(relative);
}

std::string JoinContained(std::string_view root, std::string_view relative) {
    if (!IsContainedPath(relative)) {
        throw FileError(fmt::format("The path {:?} does not stay inside \"{}\"", relative, root));
    }
    return JoinPath(root, relative);
}

std::string FileName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string FileStem(std::string_view path) {
    const std::string name = FileName(path);
    // A name without a dot stays whole. That of ".profile" starts with its only dot, so its stem
    // is empty.
    return name.substr(0, name.rfind('.'));
}

std::string FileExtension(std::string_view path) {
    const std::string name = FileName(path);
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string ParentPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // One character at least is kept, so the parent of "/a" is "/".
    return slash == std::string_view::npos ? "" : std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

}  // namespace Base
