/*
 * Registers the download classes with the type registry. RegisterDownloadTypes covers the single
 * task, the manager and the folder helper, then calls RegisterBatches for the batch classes. The
 * free functions Download and DownloadImmediate stand between the registry and the manager: they
 * take a flat list of arguments, which can have defaults, and pack it into a DownloadRequest.
 */
#include "resources/download/download_job.h"
#include "resources/download/download_manager.h"
#include "resources/download/resource_download_task.h"
#include "resources/resources_types.h"

namespace Ilvo {
namespace {

using Base::Value;

std::vector<std::string> OneOrMany(const Value& urls) {
    // A single address becomes a list of one, so a caller may pass "a" or ["a"]; any other kind
    // has to convert to a list of texts.
    if (urls.GetKind() == Value::Kind::Text) {
        return {urls.AsText()};
    }
    return Base::FromValue<std::vector<std::string>>(urls);
}

DownloadTaskPtr Download(DownloadManager& manager, const Value& urls, const std::string& path,
                         std::optional<std::string> md5, DownloadCallback finish, DownloadCallback progress,
                         int priority, int retry, int timeout, bool limitSpeed, std::int64_t expectSize) {
    // The braces fill DownloadRequest by position, so the order must follow its fields. The
    // compiler would not notice if the two callbacks, or priority, retry and timeout, changed
    // places, as they share a type.
    return manager.Download(
        {OneOrMany(urls), path, md5.value_or(""), finish, progress, priority, retry, timeout, limitSpeed, expectSize});
}

DownloadTaskPtr DownloadImmediate(DownloadManager& manager, const Value& urls, const std::string& path,
                                  std::optional<std::string> md5, DownloadCallback finish, DownloadCallback progress,
                                  int retry, int timeout, bool limitSpeed, std::int64_t expectSize) {
    // The 0 only fills the place of the priority; the manager overwrites it with the highest one.
    return manager.DownloadImmediate(
        {OneOrMany(urls), path, md5.value_or(""), finish, progress, 0, retry, timeout, limitSpeed, expectSize});
}

void RegisterBatches(Base::TypeRegistry& types) {
    using Batch = ResourceDownloadTask;
    types.Class<Batch>("Ilvo.ResourceDownloadTask")
        .Doc("A batch of resource downloads, with progress and a finish event.")
        .Constructor<bool, bool, bool, int>({2})
        .Event("OnFinished", &Batch::OnFinished)
        .Event("OnUpdated", &Batch::OnUpdated)
        .Property("pauseOnError", &Batch::pauseOnError)
        .Property("limitSpeed", &Batch::limitSpeed)
        .ReadOnly("isError", &Batch::isError)
        .ReadOnly("itemError", &Batch::itemError)
        .ReadOnly("isFinish", &Batch::isFinish)
        .ReadOnly("sizeTotal", &Batch::sizeTotal)
        .ReadOnly("sizeDownloaded", &Batch::sizeDownloaded)
        .ReadOnly("sizeProgress", &Batch::sizeProgress)
        .ReadOnly("itemTotal", &Batch::itemTotal)
        .ReadOnly("itemDownloaded", &Batch::itemDownloaded)
        .ReadOnly("itemProgress", &Batch::itemProgress)
        .ReadOnly("speed", &Batch::speed)
        .Method("AddResourceFile", &Batch::AddResourceFile)
        .Method("AddResourceFiles", &Batch::AddResourceFiles)
        .Method("Start", &Batch::Start)
        .Method("Pause", &Batch::Pause)
        .Method("Resume", &Batch::Resume)
        .Method("Retry", &Batch::Retry)
        .Method("Cancel", &Batch::Cancel);
    // Select picks the Start that takes an optional priority, which hands the collected resources
    // to the batch before starting it.
    types.Class<AssetDownloadTask, Batch>("Ilvo.AssetDownloadTask")
        .Doc("Downloads the bundles that hold some assets, and those they depend on.")
        .Constructor<bool, bool, bool, int>({2})
        .Method("AddAsset", &AssetDownloadTask::AddAsset)
        .Method("AddAssets", &AssetDownloadTask::AddAssets)
        .Method("Start", Base::Select<void(std::optional<int>)>(&AssetDownloadTask::Start));
}

}  // namespace

void RegisterDownloadTypes(Base::TypeRegistry& types) {
    using Task = DownloadTask;
    // A running job's thread may read retryNum, timeout and limitSpeed, which are atomic and so
    // can be set meanwhile. A new priority does not move a waiting task by itself; UpdateDownload
    // has to follow.
    types.Class<Task>("Ilvo.DownloadTask")
        .Doc("One file that the download manager fetches.")
        .ReadOnly("urls", &Task::urls)
        .ReadOnly("path", &Task::path)
        .ReadOnly("md5", &Task::md5)
        .ReadOnly("errorMsg", &Task::errorMsg)
        .ReadOnly("errorUri", &Task::errorUri)
        .ReadOnly("downloading", &Task::downloading)
        .ReadOnly("downloadBytes", &Task::downloadBytes)
        .ReadOnly("progress", &Task::progress)
        .ReadOnly("isDone", &Task::isDone)
        .ReadOnly("isError", &Task::isError)
        .Property("priority", &Task::priority)
        .Property("retryNum", &Task::retryNum)
        .Property("timeout", &Task::timeout)
        .Property("limitSpeed", &Task::limitSpeed)
        .Property("expectSize", &Task::expectSize)
        .Event("finishCallback", &Task::finishCallback)
        .Event("progressCallback", &Task::progressCallback);

    using Manager = DownloadManager;
    // The defaults belong to the last parameters: Download's eight begin at md5, and so do
    // DownloadImmediate's seven, as it has no priority. By default a download is limited in speed
    // and an immediate one is not. The event passed here is never destroyed, only emptied at
    // shutdown, so a reference to it stays good.
    types.Class<Manager, Engine::Component>("Ilvo.DownloadManager")
        .Doc("Runs the downloads of bundle files, with speed and errors for scripts.")
        .StaticProperty("Instance", &Manager::Instance)
        .StaticProperty("IsValid", &Manager::IsValid)
        .StaticProperty("speed", &Manager::speed)
        .StaticEvent("errorCallback", Manager::errorCallback())
        .Method("Download", &Download, {nullptr, nullptr, nullptr, 0, -1, -1, true, 0})
        .Method("DownloadImmediate", &DownloadImmediate, {nullptr, nullptr, nullptr, -1, -1, false, 0})
        .Method("UpdateDownload", &Manager::UpdateDownload)
        .Method("StopDownload", &Manager::StopDownload)
        .Method("Cleanup", &Manager::Cleanup)
        .Method("UpdateDownloadState", &Manager::UpdateDownloadState);
    types.Class<FileSystem>("Ilvo.FileSystem")
        .Doc("Makes the folders that the download layer writes into.")
        .Static("MakeDir", &FileSystem::MakeDir);
    RegisterBatches(types);
}

}  // namespace Ilvo
