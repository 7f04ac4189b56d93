#include "resources/file_system/file_system.h"
#include "resources/file_system/task_downloads.h"
#include "resources/resources_types.h"

namespace Ilvo {
namespace {

using namespace Framework::FileSys;

/// The members that an entry shares with its line in a catalogue.
template <class T>
Base::TypeBuilder<T> WithLineFields(Base::TypeBuilder<T> type) {
    return type.Field("name", &ABFileInfo::name)
        .Field("md5", &ABFileInfo::md5)
        .Field("size", &ABFileInfo::size)
        .Field("dependencies", &ABFileInfo::dependencies)
        .Field("assets", &ABFileInfo::assets);
}

void RegisterCatalogue(Base::TypeRegistry& types) {
    types
        .Enum<FileLocate>("Framework.FileSys.FileLocate", {{"None", FileLocate::None},
                                                           {"Package", FileLocate::Package},
                                                           {"Local", FileLocate::Local},
                                                           {"Remote", FileLocate::Remote}})
        .Doc("Where the usable copy of a bundle file lies.");
    WithLineFields(types.Record<ABFileInfo>("Framework.FileSys.ABFileInfo").Doc("One line of a file catalogue."));
    WithLineFields(types.Class<BundleFileInfo>("Framework.FileSys.BundleFileInfo")
                       .Doc("One bundle file of a catalogue: name, MD5, size, dependencies and where it lies."))
        .Constructor<>()
        .Field("locate", &BundleFileInfo::locate)
        .ReadOnly("fileMD5Name", &BundleFileInfo::fileMD5Name)
        .ReadOnly("filePath", &BundleFileInfo::filePath)
        .ReadOnly("tempPath", &BundleFileInfo::tempPath)
        .ReadOnly("targetPath", &BundleFileInfo::targetPath);
    types.Class<AssetFileInfo>("Framework.FileSys.AssetFileInfo")
        .Doc("One asset of a file catalogue: its name and its bundle.")
        .Constructor<>()
        .Field("path", &AssetFileInfo::path)
        .Field("belongBundle", &AssetFileInfo::belongBundle);
    types.Class<FileManifest>("Framework.FileSys.FileManifest")
        .Doc("A catalogue of bundle files, and its text form.")
        .Constructor<>()
        .Constant("START_FILE_LIST_SIGN", FileManifest::START_FILE_LIST_SIGN)
        .Constant("END_FILE_LIST_SIGN", FileManifest::END_FILE_LIST_SIGN)
        .Constant("START_COPY_LIST_SIGN", FileManifest::START_COPY_LIST_SIGN)
        .Constant("END_COPY_LIST_SIGN", FileManifest::END_COPY_LIST_SIGN)
        .Static("LoadManifest", &FileManifest::LoadManifest)
        .Method("LoadFromText", &FileManifest::LoadFromText)
        .Method("LoadFromOldVersion", &FileManifest::LoadFromOldVersion)
        .Method("SerializeToString", &FileManifest::SerializeToString)
        .Method("Merge", &FileManifest::Merge)
        .Method("GetFile", &FileManifest::GetFile)
        .Method("TryGetBundleFileInfo", &FileManifest::TryGetBundleFileInfo)
        .Method("AddBundleFile", &FileManifest::AddBundleFile)
        .ReadOnly("resources", &FileManifest::resources)
        .ReadOnly("resourceInvalids", &FileManifest::resourceInvalids)
        .ReadOnly("copyFileBundleNameList", &FileManifest::copyFileBundleNameList);
}

void RegisterFacade(Base::TypeRegistry& types) {
    types.Class<IFileSystem>("Framework.FileSys.IFileSystem")
        .Doc("Where the asset manager finds bundles and assets; the base of the file systems.")
        .Method("PreUpdate", &IFileSystem::PreUpdate)
        .Method("DoUpdate", &IFileSystem::DoUpdate)
        .Method("GetNeedDownloadFileCount", &IFileSystem::GetNeedDownloadFileCount)
        .Method("GetNeedDownloadBytes", &IFileSystem::GetNeedDownloadBytes)
        .Method("BundleExists", &IFileSystem::BundleExists)
        .Method("AssetExists", &IFileSystem::AssetExists)
        .Method("TryGetAssetFileInfo", &IFileSystem::TryGetAssetFileInfo)
        .Method("TryGetBundleFileInfo", &IFileSystem::TryGetBundleFileInfo)
        .Method("GetBundleDependencies", &IFileSystem::GetBundleDependencies)
        .Method("SetCarrierDataNetworkPremitted", &IFileSystem::SetCarrierDataNetworkPremitted);
    types.Class<EmptyFileSystem, IFileSystem>("Framework.FileSys.EmptyFileSystem")
        .Doc("A file system without a catalogue, which takes asset paths for plain files.")
        .Constructor<>();
    types.Class<CFileSystem>("Framework.FileSys.CFileSystem")
        .Doc("The process's file system, chosen by the first call.")
        .Constant("DI_FILE", CFileSystem::DI_FILE)
        .Constant("DEFAULT", CFileSystem::DEFAULT)
        .Static("CheckInstance", &CFileSystem::CheckInstance)
        .Static("GetInstance", &CFileSystem::GetInstance)
        .Static("PreUpdate", &CFileSystem::PreUpdate)
        .Static("DoUpdate", &CFileSystem::DoUpdate)
        .Static("GetNeedDownloadFileCount", &CFileSystem::GetNeedDownloadFileCount)
        .Static("GetNeedDownloadBytes", &CFileSystem::GetNeedDownloadBytes)
        .Static("BundleExists", &CFileSystem::BundleExists)
        .Static("AssetExists", &CFileSystem::AssetExists)
        .Static("TryGetAssetFileInfo", &CFileSystem::TryGetAssetFileInfo)
        .Static("TryGetBundleFileInfo", &CFileSystem::TryGetBundleFileInfo)
        .Static("GetBundleDependencies", &CFileSystem::GetBundleDependencies)
        .Static("SetCarrierDataNetworkPremitted", &CFileSystem::SetCarrierDataNetworkPremitted);
}

void RegisterFileSystem(Base::TypeRegistry& types) {
    types.Class<FileSystem, IFileSystem, RemoteVersion>("Framework.FileSys.FileSystem")
        .Doc("The text-manifest file system: updates the catalogue and finds the files.")
        .Constructor<>()
        .Constant("UPDATE_CONFIG_PLATFORM_TYPE_FILEPATH", FileSystem::UPDATE_CONFIG_PLATFORM_TYPE_FILEPATH)
        .Constant("UPDATE_LANGUAGE_FILEPATH", FileSystem::UPDATE_LANGUAGE_FILEPATH)
        .Constant("APP_ENVIRONMENT_FILEPATH", FileSystem::APP_ENVIRONMENT_FILEPATH)
        .Constant("PACKAGE_BUILD_NO_PATH", FileSystem::PACKAGE_BUILD_NO_PATH)
        .Constant("PACKAGE_APP_VERSION_PATH", FileSystem::PACKAGE_APP_VERSION_PATH)
        .Constant("FILES_MD5_NAME", FileSystem::FILES_MD5_NAME)
        .Constant("BUILD_NO_NAME", FileSystem::BUILD_NO_NAME)
        .Constant("DEFAULT_REQUEST_TIME_OUT", FileSystem::DEFAULT_REQUEST_TIME_OUT)
        .Constant("REQUEST_MAX_RETRY_TIMES", FileSystem::REQUEST_MAX_RETRY_TIMES)
        .Constant("LOWEST_DOWNLOAD_SPEED", FileSystem::LOWEST_DOWNLOAD_SPEED)
        .Constant("EXTRACT_EXTENSIONS", FileSystem::EXTRACT_EXTENSIONS)
        .StaticField("CENTER_SERVER_URL", &FileSystem::CENTER_SERVER_URL)
        .StaticField("CHECK_VERSION", &FileSystem::CHECK_VERSION)
        .StaticField("PACKAGE_APP_NO", &FileSystem::PACKAGE_APP_NO)
        .StaticField("PACKAGE_CHANEL_NO", &FileSystem::PACKAGE_CHANEL_NO)
        .StaticField("PACKAGE_RES_NO", &FileSystem::PACKAGE_RES_NO)
        .StaticField("LOCAL_RES_NO", &FileSystem::LOCAL_RES_NO)
        .StaticField("needInterruptDownload", &FileSystem::needInterruptDownload)
        .StaticProperty("PACKAGE_ROOT", &FileSystem::PACKAGE_ROOT)
        .StaticProperty("LOCAL_ROOT", &FileSystem::LOCAL_ROOT)
        .StaticProperty("TEMP_LOCAL_ROOT", &FileSystem::TEMP_LOCAL_ROOT)
        .StaticProperty("PACKAGE_BUNDLE_PATH", &FileSystem::PACKAGE_BUNDLE_PATH)
        .StaticProperty("LOCAL_BUNDLE_PATH", &FileSystem::LOCAL_BUNDLE_PATH)
        .StaticProperty("EXTRA_FILE_PATH", &FileSystem::EXTRA_FILE_PATH)
        .StaticProperty("UPDATE_LANGUAGE_FILEPATH_OVERRIDE", &FileSystem::UPDATE_LANGUAGE_FILEPATH_OVERRIDE)
        .StaticProperty("UPDATE_LANGUAGE_SELECT", &FileSystem::UPDATE_LANGUAGE_SELECT)
        .StaticProperty("PACKAGE_FILES_MD5_PATH", &FileSystem::PACKAGE_FILES_MD5_PATH)
        .StaticProperty("LOCAL_FILES_MD5_PATH", &FileSystem::LOCAL_FILES_MD5_PATH)
        .StaticProperty("LOCAL_BUILD_NO_PATH", &FileSystem::LOCAL_BUILD_NO_PATH)
        .StaticProperty("LOCAL_RES_FILE_NAME", &FileSystem::LOCAL_RES_FILE_NAME)
        .StaticProperty("REMOTE_RES_FILE_NAME", &FileSystem::REMOTE_RES_FILE_NAME)
        .StaticProperty("LOCAL_REMOTE_RES_FILE_NAME", &FileSystem::LOCAL_REMOTE_RES_FILE_NAME)
        .Method("ValidateResource", &FileSystem::ValidateResource)
        .Method("GatherDownloadAndExtractRequests", [](FileSystem& self, bool withDownloads) {
            std::tuple<FileSystem::Sessions, FileSystem::Sessions, bool> plan;
            auto& [downloads, extractions, isLatest] = plan;
            self.GatherDownloadAndExtractRequests(downloads, extractions, withDownloads, isLatest);
            return plan;
        });
    types.Class<PlatformUpdateConfig>("Framework.FileSys.PlatformUpdateConfig")
        .Doc("The update settings that the platform's configuration gives.")
        .Constructor<>()
        .Static("CreateFromConfig", &PlatformUpdateConfig::CreateFromConfig)
        .Field("Center_server_RemoteIP", &PlatformUpdateConfig::Center_server_RemoteIP);
}

void RegisterDownloads(Base::TypeRegistry& types) {
    types.Class<FileSession>("Framework.FileSys.FileSystem.FileSession")
        .Doc("One file to download, or to copy out of the package.")
        .Constructor<const BundleFileInfo&>()
        .Constructor<int, std::vector<std::string>, std::string, std::int64_t, std::string>()
        .Field("name", &FileSession::name)
        .Field("urls", &FileSession::urls)
        .Field("md5", &FileSession::md5)
        .Field("size", &FileSession::size)
        .Field("downloadBytes", &FileSession::downloadBytes)
        .Field("error", &FileSession::error)
        .ReadOnly("fileName", &FileSession::fileName)
        .ReadOnly("tempPath", &FileSession::tempPath)
        .ReadOnly("targetPath", &FileSession::targetPath);
    types.Class<HttpDownLoad>("Framework.FileSys.HttpDownLoad")
        .Doc("Fetches a file into memory and writes it once it is whole.")
        .Constructor<>()
        .Constant("MAX_TRY_TIMES", HttpDownLoad::MAX_TRY_TIMES)
        .Method("Start", &HttpDownLoad::Start)
        .ReadOnly("totalLength", &HttpDownLoad::totalLength)
        .ReadOnly("fileLength", &HttpDownLoad::fileLength)
        .ReadOnly("done", &HttpDownLoad::done);

    using ErrorType = SimpleDownloader::e_DownLoadErrorType;
    types
        .Enum<ErrorType>("Framework.FileSys.SimpleDownloader.e_DownLoadErrorType",
                         {{"NONE", ErrorType::NONE},
                          {"NETWORK_ERROR", ErrorType::NETWORK_ERROR},
                          {"MD5_ERROR", ErrorType::MD5_ERROR}})
        .Doc("Why a simple download failed.");
    types.Class<SimpleDownloader>("Framework.FileSys.SimpleDownloader")
        .Doc("Fetches one address straight into a file, and checks its MD5.")
        .Constructor<>()
        .Method("Start", &SimpleDownloader::Start)
        .ReadOnly("downloadProgress", &SimpleDownloader::downloadProgress)
        .ReadOnly("done", &SimpleDownloader::done)
        .ReadOnly("error", &SimpleDownloader::error)
        .ReadOnly("errorType", &SimpleDownloader::errorType);
}

}  // namespace

void RegisterFileSystemTypes(Base::TypeRegistry& types) {
    RegisterCatalogue(types);
    RegisterFacade(types);
    RegisterFileSystem(types);
    RegisterDownloads(types);
}

}  // namespace Ilvo
