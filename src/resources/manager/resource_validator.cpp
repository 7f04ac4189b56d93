/*
 * Compares a manifest with the files on the device in two phases. A scan first copies the entries
 * and their paths on the calling thread, then walks the copy, deleting what was dropped and
 * setting the states of the rest. The manager runs both phases in place; the validator moves the
 * second to a worker, which leaves its progress and outcome in atomics. `Step` polls those, and
 * records the local version only after a successful scan.
 */
#include "resources/manager/resource_validator.h"

#include "base/files.h"
#include "base/log.h"
#include "resources/download/download_job.h"

namespace Ilvo {
namespace {

void RemoveStale(const std::string& path) {
    if (Base::FileExists(path)) {
        Base::Guarded([&] { Base::RemoveFile(path); });
    }
}

/// All that a scan needs, so that the main thread may go on merging manifests meanwhile.
class Scan {
public:
    explicit Scan(const ResourceManifest& manifest) {
        // Paths are worked out here, as the strings behind them belong to the main thread; `Run`
        // then touches nothing of an entry but its atomic `state`.
        for (const ResourceFileMetaPtr& meta : ResourceManifest::resourcesInvalid()) {
            m_dropped.push_back({meta, meta->localPath()});
        }
        for (const auto& [name, meta] : manifest.resources()) {
            m_current.push_back({meta, meta->localPath()});
        }
    }

    void Run(const ValidationProgress& progress, std::stop_token stop = {}) const {
        const auto total = static_cast<int>(m_dropped.size() + m_current.size());
        int position = 0;
        const auto report = [&](int current) {
            if (progress) {
                progress(current, total);
            }
        };
        for (auto file = m_dropped.begin(); file != m_dropped.end() && !stop.stop_requested(); ++file) {
            // The state is read again at the file's turn: an entry that is no longer `Invalid`
            // keeps its file.
            if (file->meta->state == EResourceFileState::Invalid) {
                RemoveStale(file->path);
                RemoveStale(DownloadJob::PartialPathOf(file->path));
            }
            report(position++);
        }
        for (auto file = m_current.begin(); file != m_current.end() && !stop.stop_requested(); ++file) {
            // This works both ways: an `External` entry whose file is gone falls back to
            // `Network`, to be fetched again.
            if (file->meta->state != EResourceFileState::Install) {
                const bool present = Base::FileExists(file->path);
                file->meta->state = present ? EResourceFileState::External : EResourceFileState::Network;
            }
            report(++position);
        }
    }

private:
    struct File {
        ResourceFileMetaPtr meta;
        std::string path;
    };

    std::vector<File> m_dropped;
    std::vector<File> m_current;
};

}  // namespace

void ResourceManager::ValidateResource(const ValidationProgress& progress, EResourceManifestUpdateMode /*mode*/) {
    Scan(Manifest()).Run(progress);
}

ResourceValidator::ResourceValidator(ValidationProgress callback, Base::Action<bool> callbackFinished,
                                     EResourceManifestUpdateMode /*mode*/)
    : m_Callback(std::move(callback)), m_CallbackFinished(std::move(callbackFinished)) {
    m_worker = std::jthread([this, scan = Scan(ResourceManager::Instance().Manifest())](std::stop_token stop) {
        const auto store = [this](int current, int total) {
            m_TaskTotal = total;
            m_TaskCur = current;
        };
        // Stored before `m_IsDone`, so that a `Step` which sees the end also sees the outcome.
        m_scanned = Base::Guarded([&] { scan.Run(store, stop); });
        m_IsDone = true;
    });
}

bool ResourceValidator::Step() {
    // Read before the counters, so that their final values are always reported.
    const bool done = isDone();
    // The total is 0 until the first report, so a scan without entries never calls back here.
    if (m_TaskTotal > 0 && m_Callback) {
        Base::Guarded([this] { m_Callback(m_TaskCur, m_TaskTotal); });
    }
    if (!done) {
        return true;
    }
    const bool succeeded = m_scanned && Base::Guarded([] { ResourceManager::Instance().UpdateLocalVersion(); });
    // Taken out before the call, so that a further `Step` cannot call it twice.
    if (const auto finish = std::exchange(m_CallbackFinished, nullptr)) {
        finish(succeeded);
    }
    return false;
}

Engine::Task ResourceValidator::Run() {
    do {
        co_await Engine::NextFrame{};
    } while (Step());
}

void ResourceValidator::Reset() {
    throw std::logic_error("not implemented");
}

}  // namespace Ilvo
