/*
 * Runs a bone chain on a small character built in code and compares what the bones do when the
 * work goes through the animation job and when it stays on the main thread. A character owns its
 * skeleton, capsule and chain, and removes them when it leaves scope, so loops can build one after
 * another. The tests change its fields, step frames and then read the bones or the log. They cover
 * settling on a capsule, equal results for different worker counts, and chains with missing or
 * destroyed parts.
 */
#include "media/bonechains/bone_chain_animation_job.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <thread>

#include "engine/animation/animation_controller.h"
#include "engine/jobs/jobs.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"
#include "support/test_host.h"

namespace Torvik::AnimJobBoneChains {
namespace {

using Engine::Create;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Transform;

constexpr int kBones = 6;
// Six bones make five such spans, so the stretched tail is 2 units long.
constexpr float kBoneLength = 0.4f;

/// A character with a tail of bones that sticks out along +x from (0, 2, 0), and a capsule under the tail's middle.
struct Character {
    // The chain is added last, when the bones and the collider it refers to exist.
    explicit Character(bool useJob, Vector3 at = Vector3(0.0f)) {
        root = Create<SceneObject>("Character");
        root->GetTransform()->SetPosition(at);
        controller = root->AddComponent<Engine::AnimationController>();
        Handle<Transform> parent = root->GetTransform();
        for (int i = 0; i < kBones; ++i) {
            const Handle<Transform> bone = Create<SceneObject>(fmt::format("Tail{}", i))->GetTransform();
            bone->SetParent(parent, false);
            // The first bone sits 2 above the root and the others are offset from their parent, so
            // bone i starts at x = 0.4 * i.
            bone->SetLocalPosition(i == 0 ? Vector3(0, 2, 0) : Vector3(kBoneLength, 0, 0));
            bones.push_back(parent = bone);
        }
        const Handle<Transform> body = Create<SceneObject>("Body")->GetTransform();
        body->SetParent(root->GetTransform(), false);
        // This is right below bone 3, at x = 3 * 0.4 = 1.2. The capsule's top is at 1.3 + 0.35 =
        // 1.65, so the tail at height 2 starts clear of it and falls onto it.
        body->SetLocalPosition({1.2f, 1.3f, 0.0f});
        collider = body->Owner()->AddComponent<BoneChainCollider>();
        // The axis lies across the tail, so the tail can hang over it like a cloth over a rail.
        collider->m_Direction = Direction::Z;
        collider->m_Radius = 0.35f;
        collider->m_Height = 2.0f;

        chain = root->AddComponent<BoneChainAnimationJobSettings>();
        chain->m_Root = bones[0];
        chain->m_UseAnimationJob = useJob;
        chain->m_Force = {0.0f, -0.004f, 0.0f};
        chain->m_Damping = 0.2f;
        chain->m_Elasticity = 0.02f;
        chain->m_Stiffness = 0.0f;
        chain->m_Radius = 0.05f;
        chain->m_Colliders = {collider};
    }
    // Destroyed at once and not at the next frame, so nothing of this character is simulated
    // beside the next one.
    ~Character() { Engine::DestroyNow(root); }

    [[nodiscard]] Vector3 Tip() const { return bones.back()->Position(); }

    Handle<SceneObject> root;
    Handle<Engine::AnimationController> controller;
    std::vector<Handle<Transform>> bones;
    Handle<BoneChainCollider> collider;
    Handle<BoneChainAnimationJobSettings> chain;
};

void RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Engine::StepFrame(1.0f / 30.0f);
    }
}

class AnimationJobChains : public testing::Test {
protected:
    // Declared before the log, so the host is installed before capturing begins.
    Testing::TestHost& host = Testing::TestHost::Install();
    Testing::LogCapture log;
};

TEST_F(AnimationJobChains, BothPathsDrapeTheTailOverTheColliderAndKeepItsLengths) {
    for (const bool useJob : {true, false}) {
        SCOPED_TRACE(useJob ? "job" : "main thread");
        Character character(useJob);
        // Five seconds give the tail time to fall and settle.
        RunFrames(150);
        EXPECT_EQ(character.chain->HasGraph(), true);
        EXPECT_EQ(character.chain->ParticleCount(), kBones);
        EXPECT_LT(character.Tip().y, 1.5f);
        for (int i = 1; i < kBones; ++i) {
            const Vector3 bone = character.bones[i]->Position();
            const Vector3 parent = character.bones[i - 1]->Position();
            EXPECT_NEAR(glm::distance(bone, parent), kBoneLength, kBoneLength * 0.01f) << i;
            const Vector3 axis = character.collider->GetTransform()->Position();
            // The capsule runs along z, so only x and y count for the distance from its axis. The
            // particle's own radius of 0.05 leaves some room above the limit of 0.35.
            EXPECT_GT(glm::distance(Vector3(bone.x, bone.y, 0.0f), Vector3(axis.x, axis.y, 0.0f)), 0.35f) << i;
        }
        // Each bone points at the next.
        const Vector3 along = character.bones[1]->Position() - character.bones[0]->Position();
        // The bones were laid out along their local x, so a bone that has been turned correctly
        // has its right axis on the line to the next.
        EXPECT_GT(glm::dot(glm::normalize(along), character.bones[0]->Right()), 0.999f);
        // The tail comes to rest rather than creeping down frame after frame.
        const Vector3 settled = character.Tip();
        RunFrames(30);
        EXPECT_LT(glm::distance(character.Tip(), settled), 1e-5f);
    }
    EXPECT_EQ(log.Errors().size(), 0u);
}

/// Every bone of twelve walking characters, bit for bit.
std::vector<std::uint32_t> Walk(int workers) {
    Engine::Jobs::SetWorkerCount(workers);
    // Held by pointer because a copied character would destroy the same root a second time.
    std::vector<std::unique_ptr<Character>> characters;
    for (int i = 0; i < 12; ++i) {
        // Three units apart, a tail 2 units long does not reach the neighbour's capsule.
        characters.push_back(std::make_unique<Character>(true, Vector3(static_cast<float>(i) * 3.0f, 0, 0)));
    }
    std::vector<std::uint32_t> bits;
    for (int frame = 0; frame < 40; ++frame) {
        for (const auto& character : characters) {
            // A steady walk of 0.05 per frame keeps the chains moving, so there is real work in
            // each frame.
            character->root->GetTransform()->SetPosition(character->root->GetTransform()->Position() +
                                                         Vector3(0.0f, 0.0f, 0.05f));
        }
        Engine::StepFrame(1.0f / 30.0f);
    }
    for (const auto& character : characters) {
        for (const Handle<Transform> bone : character->bones) {
            const Vector3 position = bone->Position();
            const Engine::Quaternion rotation = bone->Rotation();
            for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z}) {
                // As integers the values compare by their bits: 0 and -0 differ, and a NaN would
                // equal itself.
                bits.push_back(std::bit_cast<std::uint32_t>(value));
            }
        }
    }
    return bits;
}

TEST_F(AnimationJobChains, OneWorkerAndAllWorkersGiveTheSameBones) {
    const std::vector<std::uint32_t> alone = Walk(1);
    // At least four workers are used, since hardware_concurrency may report few cores, or 0 when
    // it does not know.
    EXPECT_EQ(alone, Walk(std::max(4, static_cast<int>(std::thread::hardware_concurrency()))));
}

// The spoil function runs on a finished character before its first frame. A null told means that
// no log line is asked for.
struct BadChain {
    const char* what;
    void (*spoil)(Character&);
    const char* told;
};

TEST_F(AnimationJobChains, ABrokenChainIsOneLineAndNeverANumberThatIsNot) {
    const BadChain cases[] = {
        {"no root", [](Character& c) { c.chain->m_Root = nullptr; }, "has no root bone"},
        {"no controller", [](Character& c) { Engine::DestroyNow(c.controller); }, "has no animation controller"},
        {"a missing collider", [](Character& c) { c.chain->m_Colliders.push_back(nullptr); }, "lists a collider"},
        {"a destroyed collider", [](Character& c) { c.chain->m_Colliders.push_back(c.collider); },
         "has been destroyed"},
        {"a bone of no length",
         [](Character& c) {
             // The bone now sits on its parent, so the direction between them has no length, and
             // normalizing it would give NaN.
             c.bones[2]->SetLocalPosition(Vector3(0.0f));
             c.chain->m_EndOffset = {0.0f, 0.0f, 0.0f};
         },
         nullptr},
    };
    for (const BadChain& bad : cases) {
        for (const bool useJob : {true, false}) {
            SCOPED_TRACE(fmt::format("{} on the {}", bad.what, useJob ? "job" : "main thread"));
            log.Clear();
            Character character(useJob);
            bad.spoil(character);
            RunFrames(3);
            // The chain must have run with the collider alive first, so this cannot happen in
            // spoil. The collider is listed twice by then, and still one line is expected.
            if (std::string_view(bad.what) == "a destroyed collider") {
                Engine::DestroyNow(character.collider);
            }
            RunFrames(20);
            if (bad.told) {
                // One line for the whole run, not one for each frame.
                EXPECT_EQ(log.Count(bad.told), 1);
            }
            EXPECT_EQ(log.Errors().size(), 0u);
            for (const Handle<Transform> bone : character.bones) {
                const Vector3 position = bone->Position();
                const Engine::Quaternion rotation = bone->Rotation();
                // A sum is enough to test the parts together, since a NaN or an infinity in one of
                // them leaves the sum not finite.
                EXPECT_TRUE(std::isfinite(position.x + position.y + position.z));
                EXPECT_TRUE(std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w));
            }
        }
    }
}

}  // namespace
}  // namespace Torvik::AnimJobBoneChains
