#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Base {

/// Writes a file piece by piece, from its start; its folder must exist. Every failure is a `FileError`.
class FileWriter {
public:
    explicit FileWriter(const std::string& path);
    ~FileWriter();

    void Write(std::string_view bytes);
    /// Returns once all that was written is on the disk.
    void Sync();

private:
    struct File;
    std::unique_ptr<File> m_file;
};

/// Returns once the content of the file, written by whoever, is on the disk. Throws `FileError`.
void SyncFile(const std::string& path);

/// Renames `from` to `to` in one step, over any file that is there, and returns once the new name is on the disk too.
/// `from` should have been synced, or a power cut may leave `to` empty. Throws `FileError`.
void ReplaceFile(const std::string& from, const std::string& to);

}  // namespace Base
