#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Whole files and the paths that name them. Contents are bytes in a `std::string`. Any thread.
namespace Base {

/// A file could not be read or written, or its path was refused. The message names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[nodiscard]] bool FileExists(const std::string& path);
[[nodiscard]] bool FolderExists(const std::string& path);

[[nodiscard]] std::string ReadBytes(const std::string& path);
/// The file without its byte-order mark.
[[nodiscard]] std::string ReadText(const std::string& path);
[[nodiscard]] std::string_view StripBom(std::string_view bytes) noexcept;

/// The three writers create the folders that lead to `path`.
void WriteBytes(const std::string& path, std::string_view bytes);
void AppendBytes(const std::string& path, std::string_view bytes);
/// Whatever stops the process or the device, `path` holds either its old content or all of `bytes`.
void WriteAtomically(const std::string& path, std::string_view bytes);

void CreateFolders(const std::string& path);
/// False if there was no such file.
bool RemoveFile(const std::string& path);
/// Every file below `folder`, relative to it and sorted. Empty if there is no such folder.
[[nodiscard]] std::vector<std::string> ListFiles(const std::string& folder);

/// Puts a separator between the two only if there is none. For paths that the program itself made up.
[[nodiscard]] std::string JoinPath(std::string_view first, std::string_view second);
/// False for an absolute path, and for one with a ".." step, a backslash or a NUL.
[[nodiscard]] bool IsContainedPath(std::string_view relative) noexcept;
/// The join for paths that came from outside: throws `FileError` unless `IsContainedPath(relative)`.
[[nodiscard]] std::string JoinContained(std::string_view root, std::string_view relative);

/// Of "a/b.tar.gz" these are "b.tar.gz", "b.tar", ".gz" and "a".
[[nodiscard]] std::string FileName(std::string_view path);
[[nodiscard]] std::string FileStem(std::string_view path);
[[nodiscard]] std::string FileExtension(std::string_view path);
[[nodiscard]] std::string ParentPath(std::string_view path);

}  // namespace Base
