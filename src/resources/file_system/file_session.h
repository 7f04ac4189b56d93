#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "resources/file_system/file_manifest.h"

namespace Framework::FileSys {

/// One file to download, or to copy out of the package. Its paths throw as those of a `BundleFileInfo` do.
struct FileSession final : Base::Object {
    /// From the content network if that is where the entry is, and otherwise from its file.
    explicit FileSession(const BundleFileInfo& entry);
    FileSession(int /*buildNo*/, std::vector<std::string> urls, std::string name, std::int64_t size, std::string md5)
        : name(std::move(name)), urls(std::move(urls)), md5(std::move(md5)), size(size) {}

    [[nodiscard]] std::string fileName() const;
    [[nodiscard]] std::string tempPath() const;
    [[nodiscard]] std::string targetPath() const;
    /// The received share of the file, from 0 to 1.
    [[nodiscard]] float Progress() const noexcept;
    [[nodiscard]] std::string ErrorText() const { return error.value_or("unknown error."); }

    std::string name;
    /// Tried in order.
    std::vector<std::string> urls;
    std::string md5;
    std::int64_t size = 0;
    std::int64_t downloadBytes = 0;
    /// Why the last try failed. A body that is too short, or has another MD5, leaves no text.
    std::optional<std::string> error;
};
using FileSessionPtr = std::shared_ptr<FileSession>;

[[nodiscard]] std::int64_t TotalSize(std::span<const FileSessionPtr> sessions);
/// `part` divided by `whole`; 1 when there is nothing to do.
[[nodiscard]] float ShareOf(std::int64_t part, std::int64_t whole) noexcept;

}  // namespace Framework::FileSys
