/*
 * Runs the simulation jobs of the registered bone chains and writes the results back to their
 * bones. The late update finishes what was scheduled early, then walks the list: a chain that
 * needs a frame has its pose gathered, gets a job, and is written back once that job is complete.
 * Two pairs of lists, A and B, hold the batch being filled and the one already running, with
 * handles and chain indices matched by position.
 */
#include "media/bonechains/bone_chain_manager.h"

#include <algorithm>

#include "media/bonechains/bone_chain_settings.h"

namespace Torvik::BoneChains {

void BoneChainManager::Add2BoneChainList(BoneChainSettings& dy) {
    if (std::find(_boneChains.begin(), _boneChains.end(), &dy) == _boneChains.end()) {
        _boneChains.emplace_back(&dy);
    }
}

void BoneChainManager::RemoveBoneChain(BoneChainSettings& dy) {
    if (const auto found = std::find(_boneChains.begin(), _boneChains.end(), &dy); found != _boneChains.end()) {
        _boneChains.erase(found);
    }
}

// The time step doubles as the answer: a negative one means no frame, while 0 still gets a job.
// SetupFrameStruct must run before the fields are handed over, because it sets the object's move
// and may rebuild the collider arrays.
bool BoneChainManager::PrepareJob(BoneChainSettings& chain, UpdateBoneChainsJob& job) {
    const float deltaTime = chain.NeedUpdate();
    if (deltaTime < 0.0f || !chain.m_Root || !chain.HasParticles()) {
        return false;
    }
    chain.SetupFrameStruct();
    job.deltaTime = deltaTime;
    job.rootData = chain.m_rootData;
    job.accumulateTime = chain.m_accumulateTime;
    job.particleWrite = chain.m_particleWrite;
    job.particleData = chain.m_particleData;
    job.particleUpdate = chain.m_particleUpdate;
    job.sphereCollider = chain.m_sphereCollider;
    job.colliderMat = chain.m_colliderMat;
    job.mat_Transform = Engine::Matrix4(0.0f);
    return true;
}

void BoneChainManager::ScheduleBoneChainJobs() {
    // A chain whose earlier job is still pending gets no second one; those are completed first.
    CompletePendingJobs();
    for (const Engine::Handle<BoneChainSettings>& chain : _boneChains) {
        UpdateBoneChainsJob job;
        if (chain && PrepareJob(*chain, job)) {
            jobHandlesA.push_back(Engine::Jobs::Schedule(job));
        }
    }
    Engine::Jobs::KickOff();
}

void BoneChainManager::CompleteBoneChainJobs() {
    CompletePendingJobs();
    jobHandlesA.clear();
    for (const Engine::Handle<BoneChainSettings>& chain : _boneChains) {
        if (chain && chain->HasParticles()) {
            chain->ApplyParticlesToTransforms();
        }
    }
}

void BoneChainManager::CompletePendingJobs() {
    for (Engine::JobHandle& handle : jobHandlesA) {
        handle.Complete();
    }
}

void BoneChainManager::LateUpdate() {
    if (!jobHandlesA.empty()) {
        // The scripts started jobs early and have not finished them: no chain may have two jobs at once.
        CompleteBoneChainJobs();
    }
    // List A must be empty by now: ScheduleBoneChainJobs adds handles without chain indices, so
    // leftovers would put the two lists out of step.
    BatchPartially();
}

// The indices point into _boneChains, so that list must not shrink or change order between
// scheduling and this call.
void BoneChainManager::CompleteAndApply(std::vector<Engine::JobHandle>& handles, std::vector<std::int32_t>& chains) {
    for (std::size_t k = 0; k < handles.size(); ++k) {
        handles[k].Complete();
        if (const Engine::Handle<BoneChainSettings>& chain = _boneChains[chains[k]]) {
            chain->ApplyParticlesToTransforms();
        }
    }
    handles.clear();
    chains.clear();
}

void BoneChainManager::BatchPartially() {
    for (std::size_t i = 0; i < _boneChains.size(); ++i) {
        UpdateBoneChainsJob job;
        if (!_boneChains[i] || !PrepareJob(*_boneChains[i], job)) {
            continue;
        }
        jobHandlesA.push_back(Engine::Jobs::Schedule(job));
        changedNodeIndexA.push_back(static_cast<std::int32_t>(i));
        // With 1200 chains to run, the 501st job closes the first batch and the 1002nd the second,
        // which is when the first is completed and written back. The swap leaves A empty because B
        // was just drained. The last 198 are finished after the loop.
        if (jobHandlesA.size() > kBatchLimit) {
            CompleteAndApply(jobHandlesB, changedNodeIndexB);
            Engine::Jobs::KickOff();
            jobHandlesB.swap(jobHandlesA);
            changedNodeIndexB.swap(changedNodeIndexA);
        }
    }
    Engine::Jobs::KickOff();
    CompleteAndApply(jobHandlesA, changedNodeIndexA);
    CompleteAndApply(jobHandlesB, changedNodeIndexB);
}

}  // namespace Torvik::BoneChains
