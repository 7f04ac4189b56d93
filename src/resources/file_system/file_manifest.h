#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace Framework::FileSys {

/// Where the usable copy of a bundle file lies.
enum class FileLocate : std::int32_t { None = 0, Package = 1, Local = 2, Remote = 3 };

/// Absent when the catalogue that an entry came from does not tell.
using NameList = std::optional<std::vector<std::string>>;

/// One line of a catalogue.
struct ABFileInfo {
    /// The path below a root, with its extension.
    std::string name;
    /// In upper case, and compared exactly: the reader takes either case.
    std::string md5;
    std::int64_t size = 0;
    NameList dependencies;
    NameList assets;

    /// Throws unless `line` is a JSON object with a name and members of the right types, a hex md5 and a size of 0
    /// or more.
    [[nodiscard]] static ABFileInfo Parse(std::string_view line);
    [[nodiscard]] std::string ToString() const;
};

/// One bundle file. Catalogues share these, so a change of `locate` shows in all of them. The paths throw for a name
/// that has no extension or that leads out of its root.
struct BundleFileInfo final : Base::Object, ABFileInfo {
    BundleFileInfo() = default;
    BundleFileInfo(ABFileInfo line, FileLocate locate) : ABFileInfo(std::move(line)), locate(locate) {}

    /// "name_MD5.extension": a new build of a file never overwrites the old one.
    [[nodiscard]] std::string fileMD5Name() const;
    /// Nothing while the file is not on the device.
    [[nodiscard]] std::optional<std::string> filePath() const;
    [[nodiscard]] std::string tempPath() const;
    [[nodiscard]] std::string targetPath() const;

    [[nodiscard]] bool IsOnDevice() const noexcept {
        return locate == FileLocate::Package || locate == FileLocate::Local;
    }

    FileLocate locate = FileLocate::None;
};
using BundleFileInfoPtr = std::shared_ptr<BundleFileInfo>;

struct AssetFileInfo final : Base::Object {
    explicit AssetFileInfo(std::string path = {}, BundleFileInfoPtr belongBundle = {})
        : path(std::move(path)), belongBundle(std::move(belongBundle)) {}

    std::string path;
    BundleFileInfoPtr belongBundle;
};
using AssetFileInfoPtr = std::shared_ptr<AssetFileInfo>;

/// A catalogue of bundle files, and its text form: the "FilesMD5" files of docs/file-system.md.
class FileManifest final : public Base::Object {
public:
    using Entries = Base::OrderedMap<std::string, BundleFileInfoPtr>;

    static constexpr std::string_view START_FILE_LIST_SIGN = "#FILE_LIST_START";
    static constexpr std::string_view END_FILE_LIST_SIGN = "#FILE_LIST_END";
    static constexpr std::string_view START_COPY_LIST_SIGN = "#COPY_LIST_START";
    static constexpr std::string_view END_COPY_LIST_SIGN = "#COPY_LIST_END";

    /// Blocks. Null if the file or the address cannot be read.
    [[nodiscard]] static std::shared_ptr<FileManifest> LoadManifest(const std::string& path, bool isStreamingAssets,
                                                                    FileLocate locate);

    /// Skips damaged entries, and those whose name is taken. False unless the text holds a file list with its end.
    bool LoadFromText(std::string_view text, FileLocate locate);
    /// Reads lines of "name|MD5|size". Throws if a name is taken.
    void LoadFromOldVersion(std::string_view text, FileLocate locate);
    /// The file list alone.
    [[nodiscard]] std::string SerializeToString() const;

    /// An entry whose MD5 is the same stays, and takes over the lists that the other's has. Any other is replaced, and
    /// goes to `resourceInvalids`. The copy list becomes the other's.
    void Merge(const FileManifest& other);

    /// Null for an unknown name.
    [[nodiscard]] BundleFileInfoPtr GetFile(std::string_view name) const;
    bool TryGetBundleFileInfo(std::string_view name, BundleFileInfoPtr& info) const;
    /// Throws if the name is taken.
    void AddBundleFile(BundleFileInfoPtr info);

    [[nodiscard]] const Entries& resources() const noexcept { return m_resouces; }
    [[nodiscard]] const std::vector<BundleFileInfoPtr>& resourceInvalids() const noexcept { return m_resourceInvalids; }
    /// The bundles that are to be copied out of the package.
    [[nodiscard]] const NameList& copyFileBundleNameList() const noexcept { return m_copyFileBundleNameList; }

private:
    void AddLine(std::string_view line, FileLocate locate);

    Entries m_resouces;
    std::vector<BundleFileInfoPtr> m_resourceInvalids;
    NameList m_copyFileBundleNameList;
};

}  // namespace Framework::FileSys
