// The resource manager's choices of what goes into a download batch.

#include <limits>

#include "base/log.h"
#include "resources/manager/resource_manager.h"
#include "resources/resource_hooks.h"

namespace Ilvo {
namespace {

// The first four values are the same in each report; just `actId` and `actName` vary. The Chinese
// texts say that downloading while playing has started, succeeded or failed.
void ReportBackgroundDownload(const std::string& actId, const std::string& actName) {
    Base::RaiseGuarded(ResourceHooks::Get().gameLogEvent, "4013", "resourceupdate_custom", "40130001", "边玩边下",
                       actId, actName);
}

void ReportBackgroundDownloadEnd(bool succeeded) {
    if (succeeded) {
        ReportBackgroundDownload("res_update_custom_2", "边玩边下成功");
    } else {
        ReportBackgroundDownload("res_update_custom_3", "边玩边下失败");
    }
}

ResourceFileMetas OnNetwork(ResourceFileMetas metas) {
    // `metas` is a copy, so the caller's list stays whole, and what remains keeps its order.
    // Entries are judged by their state here, whereas `MissingOf` asks `isValid`.
    std::erase_if(metas, [](const ResourceFileMetaPtr& meta) {
        return Base::Require(meta, "a resource file").state != EResourceFileState::Network;
    });
    return metas;
}

ResourceFileMetas MissingOf(const ResourceManifest& manifest, const std::vector<std::string>& names) {
    ResourceFileMetas missing;
    for (const std::string& name : names) {
        // A name that the manifest does not have is skipped silently. With `a` valid, `b` missing
        // and `x` unknown, the names a, b, x give just b. A missing name listed twice comes out
        // twice.
        if (const ResourceFileMetaPtr* meta = manifest.resources().Find(name); meta && !(*meta)->isValid()) {
            missing.push_back(*meta);
        }
    }
    return missing;
}

/// Each bundle once, followed by those of its dependencies that are missing.
ResourceFileMetas WithDependencies(const ResourceManifest& manifest, const ResourceFileMetas& bundles) {
    // Two bundles A and B that share the missing dependency C give A, C, B, as `names` lets C in
    // once. The `depends` of C itself are not followed from there.
    ResourceFileMetas chosen;
    Base::OrderedSet<std::string> names;
    const auto choose = [&](const ResourceFileMetaPtr& meta) {
        const bool isNew = names.insert(meta->name).second;
        if (isNew) {
            chosen.push_back(meta);
        }
        // Tells the loop below whether to go on to the dependencies; `for_each` ignores it.
        return isNew;
    };
    for (const ResourceFileMetaPtr& bundle : bundles) {
        if (choose(bundle)) {
            std::ranges::for_each(MissingOf(manifest, bundle->depends), choose);
        }
    }
    return chosen;
}

ResourceDownloadTaskPtr StartBatch(const Catalogue& catalogue, const ResourceFileMetas& metas, bool limitSpeed,
                                   bool pauseOnError, bool immediate) {
    const auto batch = std::make_shared<ResourceDownloadTask>(catalogue, limitSpeed, pauseOnError, immediate);
    // The files go in before the start. An empty list still gives a started batch, so the caller
    // does not get null.
    batch->AddResourceFiles(metas);
    batch->Start();
    return batch;
}

}  // namespace

// Scripts make their batches without a catalogue: theirs is the game's.
ResourceDownloadTask::ResourceDownloadTask(bool limitSpeed, bool pauseOnError, bool immediate, int count)
    : ResourceDownloadTask(ResourceManager::Instance().catalogue(), limitSpeed, pauseOnError, immediate, count) {}

ResourceDownloadTaskPtr ResourceManager::DownloadResourcesAll(bool limitSpeed, bool pauseOnError) {
    const auto batch = std::make_shared<ResourceDownloadTask>(m_catalogue, limitSpeed, pauseOnError, false);
    batch->AddResourceFiles(MissingOf(m_catalogue.Manifest(), m_catalogue.Manifest().orders));
    for (const auto& [name, meta] : m_catalogue.Manifest().resources()) {
        // Zero passes this test. A negative priority keeps a file out of this second pass, but not
        // out of the first one over `orders`.
        if (meta->priority >= 0) {
            batch->AddResourceFile(meta, std::numeric_limits<int>::min());
        }
    }
    // An empty batch is not reported. The handler is attached before `Start`, so that an end
    // reached within that call is reported too.
    if (batch->itemTotal() > 0) {
        ReportBackgroundDownload("res_update_custom_1", "边玩边下开始");
        batch->OnFinished += &ReportBackgroundDownloadEnd;
    }
    batch->Start();
    return batch;
}

ResourceDownloadTaskPtr ResourceManager::DownloadResourcesByGroup(int group, bool limitSpeed, bool pauseOnError,
                                                                  bool immediate) {
    ResourceFileMetas metas = m_catalogue.Manifest().GetResourceMetas(std::nullopt);
    // The group must match exactly. `DownloadResources` then narrows the rest to the files whose
    // state is `Network`.
    std::erase_if(metas, [group](const ResourceFileMetaPtr& meta) { return meta->group != group; });
    return DownloadResources(metas, limitSpeed, pauseOnError, immediate);
}

ResourceDownloadTaskPtr ResourceManager::DownloadResources(const ResourceFileMetas& metas, bool limitSpeed,
                                                           bool pauseOnError, bool immediate) {
    return StartBatch(m_catalogue, OnNetwork(metas), limitSpeed, pauseOnError, immediate);
}

ResourceDownloadTaskPtr ResourceManager::DownloadResources(const std::vector<std::string>& files, bool limitSpeed,
                                                           bool pauseOnError, bool immediate) {
    return StartBatch(m_catalogue, MissingOf(m_catalogue.Manifest(), files), limitSpeed, pauseOnError, immediate);
}

ResourceDownloadTaskPtr ResourceManager::DownloadResourcesWithDeps(const ResourceFileMetas& files, bool limitSpeed,
                                                                   bool pauseOnError, bool immediate) {
    // The filter runs before the dependencies are looked up, so a bundle that it drops brings in
    // none of its own.
    return StartBatch(m_catalogue, WithDependencies(m_catalogue.Manifest(), OnNetwork(files)), limitSpeed, pauseOnError,
                      immediate);
}

ResourceDownloadTaskPtr ResourceManager::DownloadResourcesWithDeps(const std::vector<std::string>& files,
                                                                   bool limitSpeed, bool pauseOnError, bool immediate) {
    // Here too, dependencies are sought just for the files that are missing themselves.
    const ResourceFileMetas missing = MissingOf(m_catalogue.Manifest(), files);
    return StartBatch(m_catalogue, WithDependencies(m_catalogue.Manifest(), missing), limitSpeed, pauseOnError,
                      immediate);
}

}  // namespace Ilvo
