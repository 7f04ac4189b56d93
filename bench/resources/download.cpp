// Eight files of 32 MiB from nginx, four at a time, against `curl | tee | md5sum`.

#include <sys/resource.h>

#include <filesystem>
#include <random>

#include "base/digest.h"
#include "base/files.h"
#include "bench/harness.h"
#include "core/settings/settings.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "resources/download/download_manager.h"
#include "support/nginx.h"

namespace {

using Ilvo::DownloadManager;

// Eight files of 32 MiB make 256 MiB for each run of either side.
constexpr int kFiles = 8;
constexpr int kFileMebibytes = 32;
constexpr double kMebibyte = 1 << 20;

/// Written a piece at a time, so that the process's peak memory shows what downloading needs.
void WriteNoise(const std::string& path) {
    // One MiB of noise, written 32 times over. The generator has its default seed, so the content
    // is the same in every run.
    std::string piece(1 << 20, '\0');
    std::ranges::generate(piece, std::minstd_rand());
    for (int i = 0; i < kFileMebibytes; ++i) {
        Base::AppendBytes(path, piece);
    }
}

double PeakMebibytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so this yields MiB. It is a high-water mark that never falls,
    // so a difference of two readings shows only growth beyond the earlier peak.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void DriveUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first update, so one that already holds returns at once.
    // The downloads depend on this loop to be moved along.
    while (!condition()) {
        DownloadManager::Instance().UpdateDownloadState();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void DownloadAll(const std::string& url, const std::string& md5, const Testing::TempFolder& target) {
    // The callbacks hold a reference to this counter, so the function must not return before it
    // reaches zero, which the wait at the end ensures.
    int left = kFiles;
    const auto count = [&](const Ilvo::DownloadTaskPtr& task) {
        if (task->isError()) {
            fmt::print(stderr, "{}\n", task->errorMsg);
            // A failed file would never lower the counter and the wait would not end, so the
            // program stops instead.
            std::abort();
        }
        --left;
    };
    for (int i = 0; i < kFiles; ++i) {
        DownloadManager::Instance().Download({.urls = {url},
                                              .path = target / fmt::to_string(i),
                                              .md5 = md5,
                                              .finishCallback = count,
                                              .limitSpeed = false});
    }
    DriveUntil([&] { return left == 0; });
}

/// In bytes per second, once the throttle has had time to find its pause.
double SettledRate(const std::string& url, const Testing::TempFolder& target) {
    constexpr double kSeconds = 5;
    const auto task = DownloadManager::Instance().Download({.urls = {url}, .path = target / "limited"});
    const auto bytesAfterAWhile = [&] {
        const double end = Engine::Time::Real() + kSeconds;
        DriveUntil([&] { return Engine::Time::Real() >= end; });
        return static_cast<double>(task->downloadBytes());
    };
    // The first five seconds are only a starting point. With 5 MiB after them and 15 MiB after the
    // next five, the rate is 2 MiB/s. The file has to outlast both windows, so 32 MiB are enough
    // for rates below 3.2 MiB/s.
    const double settling = bytesAfterAWhile();
    const double rate = (bytesAfterAWhile() - settling) / kSeconds;
    // Stopped so that it takes no slot or bandwidth from the comparison that follows.
    DownloadManager::Instance().StopDownload(task);
    return rate;
}

}  // namespace

int main() {
    const Testing::TempFolder site;
    const Testing::TempFolder target;
    WriteNoise(site / "file");
    const std::string md5 = Base::Md5HexOfFile(site / "file");
    const Testing::Nginx nginx(site.Path());
    const std::string url = nginx.Url("file");
    Ilvo::Settings::kDownloadTaskMax = 4;

    Bench::Note("a download limited to {:.2f} MiB/s settles at {:.2f} MiB/s",
                Ilvo::Settings::kDownloadSpeedLimit / kMebibyte, SettledRate(url, target) / kMebibyte);

    // Read after the noise was written and the limited download has run, so their memory is
    // already in this peak.
    const double peakBefore = PeakMebibytes();
    // Starts one pipeline for each number from 0 to 7, four at a time. tee writes to the file of
    // that number while md5sum digests the same bytes, so nothing is read back from disk.
    const std::string pipelines = fmt::format(
        "seq 0 {} | xargs -P 4 -I @ sh -c 'curl -sf --noproxy 127.0.0.1 {} | tee @ | md5sum'", kFiles - 1, url);
    const auto withTools = [&] {
        if (!Testing::RunProcess({"sh", "-c", pipelines}, {}, {.folder = target.Path()}).output.starts_with(md5)) {
            throw std::runtime_error("the baseline has failed");
        }
    };
    const int exitCode = Bench::Compare(
        "download", 2.5, [&] { DownloadAll(url, md5, target); }, withTools);
    Bench::Note("four files of {} MiB at a time add {:.1f} MiB to the peak memory", kFileMebibytes,
                PeakMebibytes() - peakBefore);
    // Comes after the last use of the download manager, while the server and both folders still
    // exist.
    Engine::Application::Shutdown();
    return exitCode;
}
