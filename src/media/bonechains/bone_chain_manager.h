#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/jobs/jobs.h"
#include "media/bonechains/singleton_component.h"
#include "media/bonechains/update_bone_chains_job.h"

namespace Torvik::BoneChains {

class BoneChainSettings;

/// Runs every bone chain: after each frame's animation it gathers each chain's pose, simulates each chain in a job of
/// its own on the engine's workers, and writes the results back to the bones, all within its late update. At most two
/// batches are in flight; a batch closes when it holds more than `kBatchLimit` jobs, and its chains are written back
/// while the next batch runs.
///
/// Main thread. A chain registers itself when it starts and unregisters when it is destroyed.
class BoneChainManager final : public Framework::SingletonComponent<BoneChainManager> {
public:
    static constexpr std::string_view kFullTypeName = "Torvik.BoneChains.BoneChainManager";
    static constexpr std::size_t kBatchLimit = 500;

    /// Once only, however often it is called.
    void Add2BoneChainList(BoneChainSettings& dy);
    /// Ignores a chain that is not registered.
    void RemoveBoneChain(BoneChainSettings& dy);

    /// Schedules and kicks off the jobs of every chain that needs a frame, for `CompleteBoneChainJobs` to finish later
    /// in the frame. The late update does both by itself.
    void ScheduleBoneChainJobs();
    /// Completes what `ScheduleBoneChainJobs` scheduled, then writes back every registered chain that has particles.
    void CompleteBoneChainJobs();

    /// Waits for the jobs that `ScheduleBoneChainJobs` started, and writes nothing back. A chain calls it before it
    /// replaces or releases the arrays that those jobs view.
    void CompletePendingJobs();

    [[nodiscard]] int ChainCount() const noexcept { return static_cast<int>(_boneChains.size()); }

    void Init() override {}
    void Final() override {}

private:
    void LateUpdate() override;
    void BatchPartially();
    /// The job of a chain that needs a frame, its pose gathered; false for a chain that does not.
    bool PrepareJob(BoneChainSettings& chain, UpdateBoneChainsJob& job);
    /// Completes the handles in order, writing back the chain of each, and empties both lists.
    void CompleteAndApply(std::vector<Engine::JobHandle>& handles, std::vector<std::int32_t>& chains);

    std::vector<Engine::Handle<BoneChainSettings>> _boneChains;
    std::vector<Engine::JobHandle> jobHandlesA;
    std::vector<Engine::JobHandle> jobHandlesB;
    std::vector<std::int32_t> changedNodeIndexA;
    std::vector<std::int32_t> changedNodeIndexB;
};

}  // namespace Torvik::BoneChains
