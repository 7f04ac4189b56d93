// A frame of 1,200 bone chains of 8 bones with two colliders each, on all workers, against the same frame on one
// worker. The frame includes the main thread's part: restoring the rest pose, gathering the poses and writing back.
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/harness.h"
#include "engine/jobs/jobs.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "media/bonechains/bone_chain_settings.h"
#include "media/bonechains/update_bone_chains_job.h"
#include "support/allocation_counter.h"

namespace {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;
using Torvik::AnimJobBoneChains::BoneChainCollider;
using namespace Torvik::BoneChains;

constexpr int kChains = 1200;
constexpr int kBones = 8;
constexpr float kFrame = 1.0f / 30.0f;

/// A character with a tail, a collider on the tail's third bone and one on the character.
void AddCharacter(int index) {
    const auto character = Engine::Create<SceneObject>("Character");
    // Stands the characters in rows of 40: index 85 goes to x = 5, z = 2.
    character->GetTransform()->SetPosition({static_cast<float>(index % 40), 0.0f, static_cast<float>(index / 40)});
    character->GetTransform()->SetLocalEulerAngles({0.0f, static_cast<float>(index % 360), 0.0f});
    Handle<Engine::Transform> parent = character->GetTransform();
    std::vector<Handle<Engine::Transform>> bones;
    // Each bone becomes the parent of the next. The first sits at the character's origin and the
    // others 0.2 further along x, so the tail is 7 * 0.2 = 1.4 long.
    for (int i = 0; i < kBones; ++i) {
        const auto bone = Engine::Create<SceneObject>("Tail");
        bone->GetTransform()->SetParent(parent, false);
        bone->GetTransform()->SetLocalPosition({i == 0 ? 0.0f : 0.2f, 0.0f, 0.0f});
        parent = bone->GetTransform();
        bones.push_back(parent);
    }
    const Handle<BoneChainCollider> onTail = bones[2]->Owner()->AddComponent<BoneChainCollider>();
    onTail->m_Radius = 0.05f;
    const Handle<BoneChainCollider> body = character->AddComponent<BoneChainCollider>();
    body->m_Center = {0.6f, -0.5f, 0.0f};
    body->m_Radius = 0.3f;
    body->m_Height = 1.2f;
    body->m_Direction = Torvik::AnimJobBoneChains::Direction::Z;

    const Handle<BoneChainSettings> chain = character->AddComponent<BoneChainSettings>();
    chain->m_Root = bones[0];
    chain->m_UpdateRate = 60.0f;
    chain->m_Force = {0.0f, -0.01f, 0.0f};
    chain->m_Radius = 0.03f;
    // The same two colliders, in the same order, as PlainChains sets up; a change to one should be
    // made to the other, or the two times no longer compare like with like.
    chain->m_Colliders = {onTail, body};
}

/// The same arithmetic over plain arrays, one chain after another: what the jobs would cost without a scene.
struct PlainChains {
    // Describes one chain only, since all chains share the same bones, rest pose and colliders.
    // Just the written particles and the accumulated time are held per chain.
    PlainChains() {
        for (int i = 0; i < kBones; ++i) {
            ParticleData particle;
            // Bones form a line: the root has parent -1, bone 3 has parent 2, and the last bone
            // alone has no child.
            particle.parentIndex = i - 1;
            particle.damping = particle.elasticity = particle.stiffness = 0.1f;
            particle.childCount = i + 1 < kBones ? 1 : 0;
            particle.radius = 0.03f;
            data.push_back(particle);
            // Positions here are measured from the root, not from the parent as in AddCharacter:
            // bone 3 is at 3 * 0.2 = 0.6.
            const Vector3 place{0.2f * static_cast<float>(i), 0.0f, 0.0f};
            update.push_back({place, Engine::kIdentityRotation, Vector3(1.0f)});
        }
        // Room for 1200 * 8 = 9600 particles, the chains laid end to end.
        write.assign(static_cast<std::size_t>(kChains) * kBones, {});
        accumulated.assign(kChains, 0.0f);
        colliders.resize(2);
        colliders[0].m_Radius = 0.05f;
        // Index 2 is the third bone, where AddCharacter puts the tail's collider.
        colliders[0].m_parentIndex = 2;
        colliders[1].m_Center = {0.6f, -0.5f, 0.0f};
        colliders[1].m_Radius = 0.3f;
        colliders[1].m_Height = 1.2f;
        // Refers to the only entry of `matrices`, an identity, so this collider stays where its
        // centre puts it.
        colliders[1].m_colliderMatIndex = 0;
        matrices.assign(1, Engine::Matrix4(1.0f));
    }

    // Runs the job's own Execute for one chain after another on the calling thread, without the
    // job system, so the worker count has no bearing on it.
    void Frame() {
        for (int chain = 0; chain < kChains; ++chain) {
            UpdateBoneChainsJob job;
            job.deltaTime = kFrame;
            job.rootData.force = {0.0f, -0.01f, 0.0f};
            job.accumulateTime = std::span(accumulated).subspan(chain, 1);
            // Chain 5 gets entries 40 to 47. The slices do not overlap, and they keep their
            // contents from one frame to the next, as does the accumulated time.
            job.particleWrite = std::span(write).subspan(static_cast<std::size_t>(chain) * kBones, kBones);
            job.particleData = data;
            job.particleUpdate = update;
            job.sphereCollider = colliders;
            job.colliderMat = matrices;
            job.Execute();
        }
        benchmark::DoNotOptimize(write.data());
    }

    // One chain's worth, kBones entries, handed to the job of every chain.
    std::vector<ParticleData> data;
    std::vector<ParticleUpdate> update;
    // kBones entries for each chain; the position is chain * kBones + bone.
    std::vector<ParticleWrite> write;
    // One entry for each chain.
    std::vector<float> accumulated;
    std::vector<BoneChainSphereColliderJob> colliders;
    std::vector<Engine::Matrix4> matrices;
};

/// The best of some runs of `work`, in milliseconds.
template <class Work>
double BestMilliseconds(Work work, int runs = 15) {
    // Higher than any real run, so the first run replaces it; with no runs at all it would be
    // returned as it is.
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main() {
    // Read before anything changes the count, as it is needed later to go back to all workers.
    const int all = Engine::Jobs::WorkerCount();
    for (int i = 0; i < kChains; ++i) {
        AddCharacter(i);
    }
    const auto frame = [] { Engine::StepFrame(kFrame); };
    // The first frames set up the chains and grow buffers, so they run before allocations are
    // counted.
    for (int warm = 0; warm < 3; ++warm) {
        frame();
    }
    {
        const Testing::AllocationCounter allocations;
        frame();
        Bench::Note("{} allocations in a steady frame on {} workers", allocations.Count(), all);
    }

    PlainChains plain;
    // Applies to the scene's frame measured next, and is still in force when the comparison
    // starts; our first turn then switches back to all workers.
    Engine::Jobs::SetWorkerCount(1);
    const double oneWorker = BestMilliseconds(frame);
    const double plainLoop = BestMilliseconds([&] { plain.Frame(); });
    Bench::Note("one worker: {:.2f} ms a frame; the same steps as a plain loop: {:.2f} ms; {} cores", oneWorker,
                plainLoop, all);

    // Makes a timed body for a given number of workers. The count is changed only when the other
    // side ran last, with the timer paused, so that resizing the pool is not charged to the frame.
    // On a machine with a single worker both bodies are the same and the ratio comes out near 1.
    const auto on = [frame](int workers) {
        return [frame, workers](benchmark::State& state) {
            if (Engine::Jobs::WorkerCount() != workers) {
                state.PauseTiming();
                Engine::Jobs::SetWorkerCount(workers);
                state.ResumeTiming();
            }
            frame();
        };
    };
    // A ratio of 0.35 means that all workers together finish a frame about 2.9 times as fast as
    // one. The main thread's share does not shrink with more workers, so the ratio stays above one
    // over their number.
    return Bench::Compare("bone_chains", 0.35, on(all), on(1));
}
