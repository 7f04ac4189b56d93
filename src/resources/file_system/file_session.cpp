/*
 * Builds a download or copy job from a catalogue entry, with its sources and stored paths, and
 * counts the sizes and shares that progress is told in.
 */
#include "resources/file_system/file_session.h"

#include "base/files.h"
#include "resources/file_system/file_system.h"

namespace Framework::FileSys {

FileSession::FileSession(const BundleFileInfo& entry) : name(entry.name), md5(entry.md5), size(entry.size) {
    // A Remote entry gets the network addresses, and one on the device its single path; an entry
    // whose locate is None ends with no source.
    if (entry.locate == FileLocate::Remote) {
        urls = FileSystem::GetRemoteResUrls(name, md5);
    } else if (std::optional<std::string> path = entry.filePath()) {
        urls.push_back(std::move(*path));
    }
}

std::string FileSession::fileName() const {
    return FileSystem::StoredName(name, md5);
}

std::string FileSession::tempPath() const {
    return Base::JoinContained(FileSystem::TEMP_LOCAL_ROOT(), fileName());
}

std::string FileSession::targetPath() const {
    return Base::JoinContained(FileSystem::LOCAL_ROOT(), fileName());
}

float FileSession::Progress() const noexcept {
    return ShareOf(downloadBytes, size);
}

std::int64_t TotalSize(std::span<const FileSessionPtr> sessions) {
    // The sizes are a server's word, so their sum may wrap.
    std::uint64_t total = 0;
    for (const FileSessionPtr& session : sessions) {
        // Unsigned addition wraps by definition; a signed overflow would be undefined.
        total += static_cast<std::uint64_t>(session->size);
    }
    return static_cast<std::int64_t>(total);
}

float ShareOf(std::int64_t part, std::int64_t whole) noexcept {
    // An empty file counts as done, which also avoids a division by zero; 50 of 200 bytes give
    // 0.25.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1.0f;
}

}  // namespace Framework::FileSys
