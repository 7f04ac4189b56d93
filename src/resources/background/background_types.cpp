/*
 * Describes the download classes to a type registry, under the names by which scripts know them.
 * The enums and records come first, then the downloader for one file and the queue built on it,
 * whose methods take or return those records. Where a C++ method is overloaded, a lambda or
 * `Base::Select` picks the variant to expose. Braced values after a method are defaults for its
 * last parameters.
 */
#include "resources/background/download_queue.h"
#include "resources/background/file_downloader.h"
#include "resources/resources_types.h"

namespace Ilvo {
namespace {

using namespace Torvik::NetworkDownloader;

void RegisterTaskRecords(Base::TypeRegistry& types) {
    using Status = DownloadTaskStatus;
    using Code = DownloadTaskErrorCode;
    // A task normally goes from Waiting through Downloading and Checking to Finished or Failed. It
    // can start with Checking if a file is already there, and goes back to Downloading if that
    // file does not match.
    types
        .Enum<Status>("Torvik.NetworkDownloader.DownloadTaskStatus", {{"Paused", Status::Paused},
                                                                      {"Waiting", Status::Waiting},
                                                                      {"Downloading", Status::Downloading},
                                                                      {"Checking", Status::Checking},
                                                                      {"Finished", Status::Finished},
                                                                      {"Failed", Status::Failed}})
        .Doc("Where a download task is.");
    // NetworkError stands for a `Base::HttpError`, IOError for other exceptions the worker
    // catches, and Md5Dismatch for a fetched file with the wrong digest. `StartTask` resets the
    // code to Success, so Success alone does not mean that a task has finished; the status tells
    // that.
    types
        .Enum<Code>("Torvik.NetworkDownloader.DownloadTaskErrorCode", {{"Success", Code::Success},
                                                                       {"NetworkError", Code::NetworkError},
                                                                       {"IOError", Code::IOError},
                                                                       {"Md5Dismatch", Code::Md5Dismatch}})
        .Doc("Why a download task failed.");
    // The enum's numeric values are the limits themselves: `StartTask` casts one to int and
    // compares it with the task's retry count.
    types
        .Enum<RetryTimes>("Torvik.NetworkDownloader.RetryTimes",
                          {{"Normal_Retry", RetryTimes::Normal_Retry}, {"Quiet_Retry", RetryTimes::Quiet_Retry}})
        .Doc("How many times in a row a task may be retried.");
    // The queue decides by these same tests. A yes from `CanStart` is still no promise, since
    // `StartTask` also refuses after the retry limit or once the manager has stopped.
    types.Class<DownloadTaskStatusExtension>("Torvik.NetworkDownloader.DownloadTaskStatusExtension")
        .Doc("Tells what a download task's status allows.")
        .Static("CanStart", &DownloadTaskStatusExtension::CanStart)
        .Static("CanPause", &DownloadTaskStatusExtension::CanPause)
        .Static("HasError", &DownloadTaskStatusExtension::HasError)
        .Static("IsPaused", &DownloadTaskStatusExtension::IsPaused)
        .Static("IsWaiting", &DownloadTaskStatusExtension::IsWaiting)
        .Static("IsChecking", &DownloadTaskStatusExtension::IsChecking);
    // Scripts get a snapshot, which does not follow the task as it moves on. The sizes come from
    // progress reports, are equal once the task has finished, and return to 0 through `ClearTask`.
    types.Record<DownloadTaskInfo>("Torvik.NetworkDownloader.DownloadTaskInfo")
        .Doc("One download task: address, local path, MD5 and status.")
        .Field("md5", &DownloadTaskInfo::md5)
        .Field("url", &DownloadTaskInfo::url)
        .Field("localPath", &DownloadTaskInfo::localPath)
        .Field("status", &DownloadTaskInfo::status)
        .Field("totalSize", &DownloadTaskInfo::totalSize)
        .Field("finishedSize", &DownloadTaskInfo::finishedSize)
        .Field("quiet_mode", &DownloadTaskInfo::quiet_mode)
        .Field("errorCode", &DownloadTaskInfo::errorCode);
    // For NetworkError, `innerErrorCode` holds the kind of the HTTP failure; for the other codes
    // it is 0. `GetTaskErrorInfo` gives an empty record for a task that has not failed.
    types.Record<DownloadTaskErrorInfo>("Torvik.NetworkDownloader.DownloadTaskErrorInfo")
        .Doc("The error of a download task.")
        .Field("errorCode", &DownloadTaskErrorInfo::errorCode)
        .Field("innerErrorCode", &DownloadTaskErrorInfo::innerErrorCode)
        .Field("errorMessage", &DownloadTaskErrorInfo::errorMessage);
}

}  // namespace

/// The events are left out: they are raised on threads where no script may run.
void RegisterBackgroundTypes(Base::TypeRegistry& types) {
    using Text = const std::string&;
    using Urls = FileDownloader::Urls;
    using Queue = Torvik::NetworkDownloader::DownloadManager;

    RegisterTaskRecords(types);
    // The lambdas for `Download` narrow the C++ signature to what scripts may pass; the first
    // leaves out the stop token. Its `limit` is true unless given. `SpeedLimit` is static, so one
    // value holds for all downloaders.
    types.Class<FileDownloader>("Torvik.NetworkDownloader.FileDownloader")
        .Doc("Downloads one address into one file, continuing an earlier try.")
        .Constructor<>()
        .StaticField("SpeedLimit", &FileDownloader::SpeedLimit)
        .Static("MakeFingerPrintFilePath", &FileDownloader::MakeFingerPrintFilePath)
        .Static("IsFileInProgress", &FileDownloader::IsFileInProgress)
        .Property("Proxy", &FileDownloader::GetProxy, &FileDownloader::SetProxy)
        .Method("Download",
                [](FileDownloader& self, Text url, Text path, bool limit) { self.Download(url, path, limit); }, {true})
        .Method("Download",
                [](FileDownloader& self, std::optional<Urls> urls, Text path) { self.Download(urls, path); })
        .Method("AsyncDownload", Base::Select<void(Text, Text)>(&FileDownloader::AsyncDownload))
        .Method("AsyncDownload", Base::Select<void(const Urls&, Text)>(&FileDownloader::AsyncDownload), {""})
        .Method("Cancel", &FileDownloader::Cancel);
    // Calling `StartTask` with just an MD5 means quiet false, retry false and speed limit true:
    // the carrier network is not checked and the retry count starts again at 0. `Tasks` builds a
    // new list on each read, so a script that loops over it should read it once.
    types.Class<Queue>("Torvik.NetworkDownloader.DownloadManager")
        .Doc("A queue of file downloads that can be paused, resumed and retried.")
        .Constructor<std::string>()
        .Method("AddTask", &Queue::AddTask)
        .Method("StartTask", &Queue::StartTask, {false, false, true})
        .Method("PauseTask", &Queue::PauseTask)
        .Method("PauseAllTask", &Queue::PauseAllTask, {false})
        .Method("ClearTask", &Queue::ClearTask)
        .Method("RemoveTask", &Queue::RemoveTask)
        .Method("FindTask", &Queue::FindTask)
        .Method("GetTaskErrorInfo", &Queue::GetTaskErrorInfo)
        .Method("Dispose", &Queue::Dispose)
        .ReadOnly("Tasks", &Queue::Tasks);
}

}  // namespace Ilvo
