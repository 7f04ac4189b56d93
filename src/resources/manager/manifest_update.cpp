// How the resource manager comes by the current manifest, and the version numbers that go with it.

#include <filesystem>
#include <optional>

#include "base/file_writer.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/logging/c_logger.h"
#include "core/logging/logger.h"
#include "core/settings/settings.h"
#include "engine/host/app_info.h"
#include "engine/host/preferences.h"
#include "resources/download/download_job.h"
#include "resources/download/download_manager.h"
#include "resources/manager/resource_validator.h"
#include "resources/resource_hooks.h"
#include "resources/zip/zip_utils.h"

namespace Ilvo {
namespace {

using Framework::Log::CLogger;

// This is the local version when the preference was never set, and the file name when the stored
// version is refused. Versions double as manifest file names in the external folder.
constexpr const char* kNoLocalVersion = "1.0.0";

struct FunnelStep {
    const char* actId;
    const char* actName;

    void Report() const { Base::RaiseGuarded(ResourceHooks::Get().gameLogEventStart, actId, actName); }
};

/// A piece of work whose start and outcome go to the analytics, and which is timed if it succeeds.
struct Activity {
    const char* timerId;
    FunnelStep started;
    FunnelStep succeeded;
    FunnelStep failed;

    void Begin() const {
        Base::RaiseGuarded(ResourceHooks::Get().statisticsBegin, timerId, started.actName);
        started.Report();
    }

    void End(bool success) const {
        if (success) {
            Base::RaiseGuarded(ResourceHooks::Get().statisticsEnd, "");
        }
        (success ? succeeded : failed).Report();
    }
};

/// A compressed manifest holds one file at its root, "NAME", or "/NAME" as `ZipUtils::Zip` writes a file that it is
/// given. Nothing else in the archive reaches the disk, and an archive that holds the name twice is unusable.
class OnlyTheManifest final : public ZipUtils::UnzipCallback {
public:
    explicit OnlyTheManifest(std::string name) : m_name(std::move(name)) {}

    // For the name "manifest", the entries "manifest" and "/manifest" match; "sub/manifest" and
    // "//manifest" do not, because just one leading slash is dropped.
    bool OnPreUnzip(const Base::ZipEntry& entry) override {
        const std::string_view name = entry.name;
        if (name != m_name && (!name.starts_with('/') || name.substr(1) != m_name)) {
            return false;
        }
        // The first match sets `m_found` and leaves `m_twice` false; a second finds `m_found`
        // already true and is refused. By then the first may be on disk, so the caller has to ask
        // `CameTwice` and clean up.
        m_twice = std::exchange(m_found, true);
        return !m_twice;
    }

    [[nodiscard]] bool CameTwice() const { return m_twice; }

private:
    std::string m_name;
    bool m_found = false;
    bool m_twice = false;
};

constexpr FunnelStep kLocalManifestFound{"10030001_10_1", "初始化本地资源列表"};
constexpr FunnelStep kNoLocalManifest{"10030001_10_2", "本地没有资源列表初始化install资源列表"};
constexpr Activity kCompressedDownload{"10031000_4",
                                       {"10030001_10_3", "从cdn下载当前版本资源列表_压缩"},
                                       {"10030001_10_4", "从cdn下载当前版本资源列表_压缩_成功"},
                                       {"10030001_10_5", "从cdn下载当前版本资源列表_压缩_失败"}};
constexpr Activity kPlainDownload{"10031000_5",
                                  {"10030001_10_6", "从cdn下载当前版本资源列表_不压缩"},
                                  {"10030001_10_7", "从cdn下载当前版本资源列表_不压缩_成功"},
                                  {"10030001_10_8", "从cdn下载当前版本资源列表_不压缩_失败"}};
constexpr Activity kUnzip{"10031000_6",
                          {"10030001_10_9", "解压资源列表"},
                          {"10030001_10_10", "解压资源列表成功"},
                          {"10030001_10_11", "解压资源列表失败"}};
constexpr FunnelStep kRemoteManifestLoaded{"10030001_10_12", "加载本地资源列表"};

void StartValidation(ValidationProgress progress, Base::Action<bool> finish, EResourceManifestUpdateMode mode) {
    const auto validator = std::make_shared<ResourceValidator>(std::move(progress), std::move(finish), mode);
    ResourceManager::Updater::Instance().StartTask(validator->Run());
}

// With "1.4.27", index 2 gives 27. With "1.4" the same index is past the end, so the complaint and
// the whole version are logged and the fallback is returned; a part that is no integer ends the
// same way. The bounds test must stay ahead of `parts[index]`.
int VersionPart(const std::string& version, std::size_t index, std::string_view complaint, int fallback) {
    const std::vector<std::string> parts = Base::Split(version, ".");
    if (const auto number = index < parts.size() ? Base::TryParse<int>(parts[index]) : std::nullopt) {
        return *number;
    }
    CLogger::LogError(fmt::format("{}{}", complaint, version));
    return fallback;
}

}  // namespace

/// One attempt at the remote manifest. The download's callback keeps a copy, which a fallback changes and runs again.
class ManifestUpdate {
public:
    // The header befriends `Ilvo::ManifestUpdate` for the private paths and catalogue, so this
    // class cannot move into the unnamed namespace above. Paths follow the manager's remote
    // version at each call, so that must not change between a download and its merge.
    ResourceManager& manager;
    std::string file;
    std::string md5;
    std::string zipSuffix;
    ValidationProgress progress;
    Base::Action<bool> finish;
    EResourceManifestUpdateMode mode;
    /// The first attempt's, which the plain fallback clears.
    std::string compressedSuffix;

    // A kept file wins over the network: for remote version 1.2.30, a readable "1.2.30" in the
    // external folder is merged at once and nothing is downloaded. Otherwise the download goes to
    // that name plus `zipSuffix`. A fallback comes through here too.
    void Run() const {
        if (const auto kept = LoadOrDiscard()) {
            Merge(*kept);
            return;
        }
        const std::vector<std::string> urls = manager.GetUrls(file + zipSuffix);
        for (const std::string& url : urls) {
            Base::LogDebug("remote_version_url: {}", url);
        }
        Download().Begin();
        // The copy is needed: the object that `Run` is called on is a temporary and may be gone
        // when the download ends, so a captured `this` would dangle.
        const auto onEnd = [*this](const DownloadTaskPtr& task) { OnDownloaded(!task->isError()); };
        DownloadManager::Instance().DownloadImmediate(
            {.urls = urls, .path = Path() + zipSuffix, .md5 = md5, .finishCallback = onEnd, .limitSpeed = false});
    }

private:
    [[nodiscard]] bool IsCompressed() const { return !zipSuffix.empty(); }
    [[nodiscard]] const Activity& Download() const { return IsCompressed() ? kCompressedDownload : kPlainDownload; }
    [[nodiscard]] std::string Path() const { return manager.RemoteManifestPath(); }

    // A compressed attempt that fails to download or unpack turns to the plain one. A plain
    // download that fails, or a manifest that cannot be read, ends the update.
    void OnDownloaded(bool succeeded) const {
        Download().End(succeeded);
        if (!succeeded && IsCompressed()) {
            FallBackToPlain("");
        } else if (!succeeded) {
            Fail();
        } else if (IsCompressed() && !Unzip()) {
            FallBackToPlain(md5);
        } else if (const auto remote = LoadOrDiscard()) {
            kRemoteManifestLoaded.Report();
            Merge(*remote);
        } else {
            Fail();
        }
    }

    // Clearing `zipSuffix` in the copy makes `IsCompressed` false there, so a further failure ends
    // in `Fail` and there is at most one fallback. `compressedSuffix` stays, for the clean-up in
    // `Merge`.
    void FallBackToPlain(std::string expectedMd5) const {
        ManifestUpdate plain = *this;
        plain.zipSuffix.clear();
        plain.md5 = std::move(expectedMd5);
        plain.Run();
    }

    [[nodiscard]] bool Unzip() const {
        const std::string folder = Base::JoinPath(Settings::kResourceExternalPath(), "unzip");
        kUnzip.Begin();
        // The manifest is unpacked in a subfolder and moved to `Path()` only when complete, so
        // that `Run` never takes a half-written file for a kept manifest.
        const bool unzipped = manager.UnZipManifest(Path() + zipSuffix, folder, Base::JoinPath(folder, file), Path());
        kUnzip.End(unzipped);
        return unzipped;
    }

    /// A file that cannot be read would otherwise be taken for this version's manifest at every start.
    [[nodiscard]] std::shared_ptr<ResourceManifest> LoadOrDiscard() const {
        auto manifest = ResourceManifest::Load(Path(), false);
        if (!manifest) {
            Base::Guarded([&] { Base::RemoveFile(Path()); });
        }
        return manifest;
    }

    /// By way of the local manifest, so that the files which only that one knows of are found to be stale.
    void Merge(const ResourceManifest& remote) const {
        // A failed attempt's partial file, the plain fallback's above all, would wait for a try that never comes now.
        for (const std::string& form : {Path(), Path() + compressedSuffix}) {
            // With the suffix ".zip" and version 1.2.30 this looks for the partial files of
            // "1.2.30" and "1.2.30.zip". With no suffix the second pass merely repeats the first.
            if (const std::string partial = DownloadJob::PartialPathOf(form); Base::FileExists(partial)) {
                Base::Guarded([&] { Base::RemoveFile(partial); });
            }
        }
        const auto local = ResourceManifest::Load(manager.LocalManifestPath(), false);
        if (local) {
            local->Megre(&remote);
        }
        manager.m_catalogue.Manifest().Megre(local ? local.get() : &remote);
        StartValidation(progress, finish, mode);
    }

    // Nothing has been merged when this runs, so the working manifest is unchanged; `cdns` and the
    // remote version numbers keep the failed update's values.
    void Fail() const {
        if (finish) {
            finish(false);
        }
    }
};

void ResourceManager::UpdateRemoteManifestAsync(int app, int channel, int res, std::vector<std::string> bases,
                                                ValidationProgress progress, Base::Action<bool> finish,
                                                const std::string& path, const std::string& md5,
                                                const std::string& zipSuffix, EResourceManifestUpdateMode mode) {
    // The bases and the version come first: `GetUrls` builds on the one and `RemoteManifestPath`
    // on the other, and `Run` relies on both.
    cdns = std::move(bases);
    _UpdateRemoteVersion(app, channel, res);
    const std::string file = path.empty() ? "manifest" : path;
    // The values fill the fields in the order of their declaration, and swapped strings would
    // still compile. A constructor or a private field in `ManifestUpdate` would rule out this
    // form. `zipSuffix` goes in twice because the fallback clears the first.
    ManifestUpdate{*this, file, md5, zipSuffix, std::move(progress), std::move(finish), mode, zipSuffix}.Run();
}

void ResourceManager::UpdateLocalManifestAsync(ValidationProgress progress, Base::Action<bool> finish,
                                               const std::string& /*zipSuffix*/, EResourceManifestUpdateMode mode) {
    MergeLocalManifest();
    StartValidation(std::move(progress), std::move(finish), mode);
}

void ResourceManager::MergeLocalManifest() {
    if (const auto local = ResourceManifest::Load(LocalManifestPath(), false)) {
        kLocalManifestFound.Report();
        m_catalogue.Manifest().Megre(local.get());
    } else {
        kNoLocalManifest.Report();
        Engine::Preferences::SetText(Settings::kLocalResourceVersionKey, GetVersionInstall());
    }
}

bool ResourceManager::UnZipManifest(const std::string& zipFile, const std::string& outPutPath,
                                    const std::string& renameFrom, const std::string& renameTo) {
    const bool renames = !renameFrom.empty() && !renameTo.empty();
    try {
        std::optional<OnlyTheManifest> manifest;
        if (renames) {
            // What an interrupted run left there must not pass for this archive's.
            Base::RemoveFile(renameFrom);
            // "/data/unzip/manifest" relative to "/data/unzip" gives "manifest". The step is
            // purely textual, and the forward slashes match those in archive entry names.
            manifest.emplace(std::filesystem::path(renameFrom).lexically_relative(outPutPath).generic_string());
        }
        const bool unpacked = ZipUtils::UnzipFile(zipFile, outPutPath, {}, manifest ? &*manifest : nullptr);
        // This is asked before `unpacked`, whatever that says, because the first of the two copies
        // may lie at `renameFrom` and has to go.
        if (manifest && manifest->CameTwice()) {
            CLogger::LogWarning(fmt::format("{} holds the manifest twice", zipFile));
            Base::RemoveFile(renameFrom);
        } else if (unpacked) {
            if (renames) {
                // The stored version will name this file: its bytes must reach the disk before its name does.
                Base::SyncFile(renameFrom);
                Base::ReplaceFile(renameFrom, renameTo);
            }
            // The archive goes last, so a failed sync or move leaves it in place.
            Base::RemoveFile(zipFile);
            return true;
        }
    } catch (const Base::FileError& failure) {
        CLogger::LogWarning(failure.what());
    }
    Logger::Error("解压Manifest失败");
    return false;
}

void ResourceManager::UpdateLocalVersion() {
    if (!Base::FileExists(RemoteManifestPath())) {
        return;
    }
    // Both are read before the preference changes, since `LocalManifestPath` follows it. Going
    // from 1.2.29 to 1.2.30, the path must be that of "1.2.29", which is deleted at the end; read
    // later, it would be the new manifest's.
    const std::string formerVersion = GetVersionLocalRes();
    const std::string formerManifest = LocalManifestPath();
    Engine::Preferences::SetText(Settings::kLocalResourceVersionKey, GetVersionRemote());
    const bool stored = Engine::Preferences::Save();
    // With equal versions the former manifest is the current one, and the deletion below would
    // lose it.
    if (formerVersion == GetVersionRemote()) {
        return;
    }
    if (!stored) {
        // The value in memory goes back too, so that it keeps naming the former manifest, which is
        // still there.
        Engine::Preferences::SetText(Settings::kLocalResourceVersionKey, formerVersion);
        throw Base::FileError("The local resource version cannot be stored");
    }
    // Not before: the stored version must always name a manifest that is there.
    Base::Guarded([&] { Base::RemoveFile(formerManifest); });
}

void ResourceManager::_UpdateRemoteVersion(int app, int channel, int res) {
    m_remoteVersionApp = app;
    m_remoteVersionChannel = channel;
    m_remoteVersionRes = res;
}

std::string ResourceManager::LocalManifestPath() const {
    const std::string version = GetVersionLocalRes();
    // An empty version would give the folder itself. The path is a plain concatenation, so the
    // folder string has to end with a separator.
    if (!version.empty() && Base::IsContainedPath(version)) {
        return Settings::kResourceExternalPath() + version;
    }
    // The update reads this file and then deletes it: a version that came from the disk must not lead elsewhere.
    CLogger::LogError(
        fmt::format("The preference \"{}\" holds {:?}, which names no file of the data folder; {} is used",
                    Settings::kLocalResourceVersionKey, version, kNoLocalVersion));
    return Settings::kResourceExternalPath() + kNoLocalVersion;
}

std::string ResourceManager::RemoteManifestPath() const {
    // Three integers make the name, so it needs no containment test. Before the first remote
    // update it is "-1.-1.-1".
    return Settings::kResourceExternalPath() + GetVersionRemote();
}

std::string ResourceManager::GetVersionInstall() const {
    return Engine::CurrentApp().version;
}

int ResourceManager::GetVersionApp() const {
    return VersionPart(GetVersionInstall(), 0, "invalid app version:", 1);
}

int ResourceManager::GetVersionChannel() const {
    return VersionPart(GetVersionInstall(), 1, "invalid channel version:", 0);
}

int ResourceManager::GetVersionInstallRes() const {
    return VersionPart(GetVersionInstall(), 2, "version invalid:", 1);
}

// The stored text comes back unchecked; to use it as a file name, go through `LocalManifestPath`.
std::string ResourceManager::GetVersionLocalRes() const {
    return Engine::Preferences::GetText(Settings::kLocalResourceVersionKey, kNoLocalVersion);
}

std::string ResourceManager::GetVersionRemote() const {
    return fmt::format("{}.{}.{}", m_remoteVersionApp, m_remoteVersionChannel, m_remoteVersionRes);
}

}  // namespace Ilvo
