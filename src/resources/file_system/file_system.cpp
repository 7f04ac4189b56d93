/*
 * Answers lookups of bundles and assets, and names the folders and catalogues behind them. Bundle
 * lookups go through Manifest(), which throws until there is a catalogue; asset infos come from a
 * separate map, and AssetExists asks the resource manager instead. The channel and resource
 * numbers in the shared statics select the catalogue names, and a handler registered during static
 * initialisation resets them at shutdown.
 */
#include "resources/file_system/file_system.h"

#include <fmt/format.h>

#include "core/logging/c_logger.h"
#include "engine/host/host.h"
#include "engine/loop/application.h"
#include "resources/manager/resource_manager.h"

namespace Framework::FileSys {
namespace {

// Channel 3 and resource 120 give "FilesMD5_3_120.txt".
std::string CatalogueName(int channel, int resource) {
    return fmt::format("FilesMD5_{}_{}.txt", channel, resource);
}

/// A start in the same process begins without the record, the numbers and the switches of the run that ended: a record
/// without a login server, or an update that a script had interrupted, would otherwise go on with them.
void ForgetTheRun() {
    using Self = FileSystem;
    // The statics of FileSystem itself get the values that their declarations start with, so a new
    // one that belongs to a run needs a line here too.
    Self::CENTER_SERVER_URL.reset();
    Self::CHECK_VERSION = true;
    Self::PACKAGE_APP_NO = Self::PACKAGE_CHANEL_NO = Self::PACKAGE_RES_NO = Self::LOCAL_RES_NO = 0;
    Self::needInterruptDownload = false;
    Self::CENTER_SERVER_STATE = false;
    Self::CENTER_SERVER_USE_TIME = 0;
    Self::REMOTE_APP_NO = Self::REMOTE_CHANEL_NO = Self::REMOTE_RES_NO = 0;
    Self::APP_UPDATE_TYPE = Self::APPUPDATETYPE::IGNORE;
    Self::REMOTE_RES_URLS.clear();
    Self::MARKET_URL.reset();
    Self::LOGIN_SERVER.reset();
    Self::PAY_CALLBACK_URL.reset();
}

// The comma expression registers the handler while statics are initialised; the true only gives
// the constant a value.
const bool kForgottenAtShutdown = (Engine::Application::OnShutDown() += &ForgetTheRun, true);

}  // namespace

std::string FileSystem::PACKAGE_ROOT() {
    return Engine::CurrentHost().Folders().packaged + "/";
}

std::string FileSystem::LOCAL_ROOT() {
    return Engine::CurrentHost().Folders().persistent + "/";
}

std::string FileSystem::LOCAL_RES_FILE_NAME() {
    return CatalogueName(PACKAGE_CHANEL_NO, LOCAL_RES_NO);
}

std::string FileSystem::REMOTE_RES_FILE_NAME() {
    return CatalogueName(REMOTE_CHANEL_NO, REMOTE_RES_NO);
}

std::string FileSystem::LOCAL_REMOTE_RES_FILE_NAME() {
    // The package's channel is paired with the remote number so that, once LOCAL_RES_NO has become
    // REMOTE_RES_NO, LOCAL_RES_FILE_NAME gives this same name.
    return CatalogueName(PACKAGE_CHANEL_NO, REMOTE_RES_NO);
}

const FileSystem::ManifestPtr& FileSystem::Manifest() const {
    if (!m_manifest) {
        throw Base::NullError("The file system has no catalogue until its update has run");
    }
    return m_manifest;
}

bool FileSystem::BundleExists(const std::string& bundlePath) const {
    return Manifest()->resources().contains(bundlePath);
}

bool FileSystem::AssetExists(const std::string& assetPath) const {
    Ilvo::ResourceFileMetaPtr meta;
    return Ilvo::ResourceManager::Instance().TryGetResourceFileMetaByAsset(assetPath, meta);
}

bool FileSystem::TryGetAssetFileInfo(const std::string& assetPath, AssetFileInfoPtr& info) const {
    const auto found = s_assetInfoMap.find(assetPath);
    info = found == s_assetInfoMap.end() ? nullptr : found->second;
    return info != nullptr;
}

bool FileSystem::TryGetBundleFileInfo(const std::string& bundlePath, BundleFileInfoPtr& info) const {
    return Manifest()->TryGetBundleFileInfo(bundlePath, info);
}

NameList FileSystem::GetBundleDependencies(const std::string& bundlePath) const {
    // An entry without a list also returns nothing, but silently; only an unknown bundle is
    // logged.
    if (const BundleFileInfoPtr entry = Manifest()->GetFile(bundlePath)) {
        return entry->dependencies;
    }
    Log::CLogger::LogError("FileSystem->GetBundleDependencies Can't find the BundleInfo with : " + bundlePath);
    return std::nullopt;
}

}  // namespace Framework::FileSys
