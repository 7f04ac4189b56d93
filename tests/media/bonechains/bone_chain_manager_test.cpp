/*
 * Checks bone chains that one shared manager simulates, by building tails of bones, stepping
 * frames and reading back where the bones end up. A chain joins the manager once frames run and
 * leaves it when destroyed, and several tests count the chains to prove it. Settings and colliders
 * are put on the chain before its first frame, unless the test is about a later change. The
 * fixture shuts the application down after each test, so the next one starts without the old
 * manager. Scripts are checked through the same component and manager, including jobs they start
 * and finish themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/core_types.h"
#include "engine/jobs/jobs.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "media/bonechains/bone_chain_manager.h"
#include "media/bonechains/bone_chain_settings.h"
#include "media/media_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"

namespace Torvik::BoneChains {
namespace {

using AnimJobBoneChains::BoneChainCollider;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 30.0f;

void StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Engine::StepFrame(kFrame);
    }
}

// A struct, so its members are public and the free function SimulateCrowd can build tails through
// the fixture.
struct BoneChains : testing::Test {
    ~BoneChains() override { Engine::Application::Shutdown(); }

    /// A character at `place` with a tail of `bones` bones, half a unit apart along +X, and a chain on it that is not
    /// started yet. The bones are "Tail0" and down.
    Handle<BoneChainSettings> Tail(Vector3 place, int bones, Handle<SceneObject> character = {}) {
        if (!character) {
            character = Engine::Create<SceneObject>("Character");
        }
        character->GetTransform()->SetPosition(place);
        Handle<Engine::Transform> parent = character->GetTransform();
        for (int i = 0; i < bones; ++i) {
            const auto bone = Engine::Create<SceneObject>("Tail" + std::to_string(i));
            bone->GetTransform()->SetParent(parent, false);
            // The first bone sits on the character itself, so bone i starts at x = 0.5 * i.
            bone->GetTransform()->SetLocalPosition({i == 0 ? 0.0f : 0.5f, 0.0f, 0.0f});
            parent = bone->GetTransform();
        }
        const Handle<BoneChainSettings> chain = character->AddComponent<BoneChainSettings>();
        // The new tail was attached last, so it is the last child even when the character passed
        // in already had others.
        chain->m_Root = character->GetTransform()->Child(character->GetTransform()->ChildCount() - 1);
        chain->m_Force = {0.0f, -0.05f, 0.0f};
        // The end length adds one particle beyond the last bone. It has no transform, so five
        // bones give six particles.
        chain->m_EndLength = 1.0f;
        chain->m_Stiffness = 0.0f;
        chain->m_Elasticity = 0.0f;
        return chain;
    }

    // Leaves out particles without a transform, so the result has one position per bone, from root
    // to tip.
    static std::vector<Vector3> BonePositions(const BoneChainSettings& chain) {
        std::vector<Vector3> positions;
        for (const BoneChainSettings::Particle& particle : chain.Particles()) {
            if (particle.m_Transform) {
                positions.push_back(particle.m_Transform->Position());
            }
        }
        return positions;
    }

    Testing::LogCapture log;
};

TEST_F(BoneChains, ATailSagsUnderGravityAndItsBonesKeepTheirLengths) {
    const Handle<BoneChainSettings> chain = Tail({}, 5);
    StepFrames(60);

    const std::vector<Vector3> bones = BonePositions(*chain);
    ASSERT_EQ(bones.size(), 5U);
    EXPECT_EQ(chain->Particles().size(), 6U);
    // Four spans of 0.5 make a tail 2 units long, so the tip has to swing down more than half of
    // that.
    EXPECT_LT(bones.back().y, -1.0f);
    for (std::size_t i = 1; i < bones.size(); ++i) {
        EXPECT_NEAR(glm::distance(bones[i], bones[i - 1]), 0.5f, 0.005f) << "bone " << i;
    }
    EXPECT_EQ(SceneObject::Find("/Torvik.BoneChains.BoneChainManager"), BoneChainManager::GetInstance().Owner());
    EXPECT_EQ(BoneChainManager::GetInstance().ChainCount(), 1);
    // Looks at the messages and not just the errors: a sound chain has nothing to log.
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(BoneChains, ATailDrapesOverACapsuleAndStaysOutOfIt) {
    const Handle<BoneChainSettings> chain = Tail({}, 6);
    const auto post = Engine::Create<SceneObject>("Post");
    // The capsule's top is at -0.45 + 0.3 = -0.15, so the tail at height 0 starts outside and
    // sinks onto it.
    post->GetTransform()->SetPosition({0.35f, -0.45f, 0.0f});
    const Handle<BoneChainCollider> capsule = post->AddComponent<BoneChainCollider>();
    capsule->m_Direction = AnimJobBoneChains::Direction::Z;
    capsule->m_Radius = 0.3f;
    capsule->m_Height = 2.0f;
    chain->m_Colliders.push_back(capsule);
    chain->m_Radius = 0.05f;
    StepFrames(90);

    int resting = 0;
    for (const Vector3 bone : BonePositions(*chain)) {
        const float fromAxis = glm::length(Vector3(bone.x - 0.35f, bone.y + 0.45f, 0.0f));
        // The length step comes after the collisions, and may pull a particle a little way in.
        EXPECT_GT(fromAxis, 0.28f);
        // A resting particle is about 0.3 + 0.05 = 0.35 from the axis. Up to 0.42 counts as lying
        // on the capsule, and at least one bone must do so, or the tail might have missed it
        // altogether.
        resting += fromAxis < 0.42f ? 1 : 0;
    }
    EXPECT_GT(resting, 0) << "the tail lies on the capsule";
}

/// The bones of 1,200 chains, each with a capsule of its own, after some frames on `workers` workers.
std::vector<float> SimulateCrowd(BoneChains& test, int workers) {
    Engine::Jobs::SetWorkerCount(workers);
    std::vector<Handle<BoneChainSettings>> chains;
    for (int i = 0; i < 1200; ++i) {
        // 40 characters stand side by side in a row. The division is in floats, so z also grows by
        // 0.025 from one to the next: number 41 stands at (1, 0, 1.025).
        const Handle<BoneChainSettings> chain = test.Tail({static_cast<float>(i % 40), 0.0f, i / 40.0f}, 4);
        // The collider is on the character itself, so it turns with it and keeps pushing at the
        // moving tail.
        const Handle<BoneChainCollider> collider = chain->Owner()->AddComponent<BoneChainCollider>();
        collider->m_Center = {0.9f, -0.5f, 0.0f};
        collider->m_Radius = 0.25f;
        chain->m_Colliders.push_back(collider);
        // Seven different forces keep neighbours from moving alike, so results written to the
        // wrong chain would show.
        chain->m_Force = {0.0f, -0.05f, 0.01f * static_cast<float>(i % 7)};
        chains.push_back(chain);
    }
    std::vector<float> bones;
    for (int frame = 0; frame < 20; ++frame) {
        // The characters turn, so every frame's pose differs.
        for (const Handle<BoneChainSettings>& chain : chains) {
            chain->GetTransform()->SetLocalEulerAngles({0.0f, 9.0f * static_cast<float>(frame), 0.0f});
        }
        Engine::StepFrame(kFrame);
    }
    for (const Handle<BoneChainSettings>& chain : chains) {
        for (const BoneChainSettings::Particle& particle : chain->Particles()) {
            if (particle.m_Transform) {
                const Vector3 position = particle.m_Transform->Position();
                const Engine::Quaternion rotation = particle.m_Transform->Rotation();
                // Six floats per bone: 1,200 chains of 4 bones give 28,800 numbers.
                bones.insert(bones.end(), {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z});
            }
        }
        // Each crowd is removed once it is read, so the second run starts with no chains, just
        // like the first.
        Engine::DestroyNow(chain->Owner());
    }
    return bones;
}

TEST_F(BoneChains, OneWorkerAndAllWorkersGiveTheSameBonesBitForBit) {
    // Read before the first run, which sets the worker count to 1. With fewer than four, four are
    // used, so that the second run does have several.
    const int all = std::max(Engine::Jobs::WorkerCount(), 4);
    const std::vector<float> alone = SimulateCrowd(*this, 1);
    EXPECT_EQ(BoneChainManager::GetInstance().ChainCount(), 0);
    const std::vector<float> together = SimulateCrowd(*this, all);
    // The sizes must agree before memcmp, which reads the first list's length from both.
    ASSERT_EQ(alone.size(), together.size());
    EXPECT_EQ(std::memcmp(alone.data(), together.data(), alone.size() * sizeof(float)), 0);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(BoneChains, AChainAtWeightZeroKeepsItsAnimatedPoseAndADisabledOneKeepsSwinging) {
    const Handle<BoneChainSettings> chain = Tail({}, 4);
    StepFrames(1);
    const std::vector<Vector3> rest{{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}};
    // One frame is enough to move the bones, so the exact return to rest at weight zero is a real
    // change.
    EXPECT_NE(BonePositions(*chain), rest);
    chain->SetWeight(0.0f);
    StepFrames(20);
    // Exact equality: at weight zero the animated pose comes back as it was, with no trace of the
    // simulation mixed in.
    EXPECT_EQ(BonePositions(*chain), rest);

    chain->SetWeight(1.0f);
    StepFrames(20);
    EXPECT_LT(BonePositions(*chain).back().y, -0.3f);

    chain->SetEnabled(false);
    const float before = BonePositions(*chain).back().y;
    StepFrames(20);
    // The bones would stand still if disabling the component took its chain out of the simulation,
    // so a changed height shows that it still runs.
    EXPECT_NE(BonePositions(*chain).back().y, before);
    EXPECT_THROW(chain->SetWeight(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

TEST_F(BoneChains, BadChainsAreSkippedWithOneLogLine) {
    struct Case {
        const char* what;
        void (*spoil)(BoneChainSettings& chain);
        const char* logged;
    };
    const Case cases[] = {
        {"no root", [](BoneChainSettings& chain) { chain.m_Root = {}; }, "has no root bone"},
        {"a missing collider", [](BoneChainSettings& chain) { chain.m_Colliders.emplace_back(); },
         "leaves out 1 of its 1 colliders"},
        {"a destroyed collider",
         [](BoneChainSettings& chain) {
             chain.m_Colliders.push_back(chain.Owner()->AddComponent<BoneChainCollider>());
             // Destroyed before the first frame, so the list holds a handle to something gone
             // beside one good collider: 1 of 2 is left out.
             chain.m_Colliders.push_back(Engine::Create<SceneObject>("Gone")->AddComponent<BoneChainCollider>());
             Engine::DestroyNow(chain.m_Colliders.back()->Owner());
         },
         "leaves out 1 of its 2 colliders"},
    };
    for (const Case& test : cases) {
        const Handle<BoneChainSettings> chain = Tail({}, 3);
        test.spoil(*chain);
        StepFrames(10);
        // Ten frames pass, but the complaint comes once and not per frame.
        EXPECT_EQ(log.Count(test.logged), 1) << test.what;
        Engine::DestroyNow(chain->Owner());
        StepFrames(1);
        // Skipped chains have to leave the manager as well when their character is destroyed.
        EXPECT_EQ(BoneChainManager::GetInstance().ChainCount(), 0) << test.what;
        // The next case counts its lines from zero.
        log.Clear();
    }

    // A collider destroyed while the chain runs is left out from then on.
    const Handle<BoneChainSettings> chain = Tail({}, 3);
    const auto post = Engine::Create<SceneObject>("Post");
    chain->m_Colliders.push_back(post->AddComponent<BoneChainCollider>());
    // Two frames run with the collider alive, so its loss is met by a chain that is already
    // working.
    StepFrames(2);
    Engine::DestroyNow(post);
    StepFrames(5);
    EXPECT_EQ(log.Count("leaves out 1 of its 1 colliders"), 1);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(BoneChains, AChainDestroyedAfterTheManagerMakesNoNewManager) {
    const Handle<BoneChainSettings> chain = Tail({}, 2);
    StepFrames(1);
    // The manager goes first, so the chain has nothing to sign off from when it is destroyed next.
    // Looking one up at that point must not create it.
    Engine::DestroyNow(BoneChainManager::GetInstance().Owner());
    Engine::DestroyNow(chain->Owner());
    // Existing can answer null, while GetInstance returns a reference and so must have a manager
    // to give.
    EXPECT_EQ(BoneChainManager::Existing(), nullptr);
    EXPECT_FALSE(SceneObject::Find("/Torvik.BoneChains.BoneChainManager"));
}

TEST_F(BoneChains, ScriptsBuildAChainWithAColliderAndStartItsJobsEarly) {
    Testing::Lua lua{&::Framework::RegisterCoreTypes, &::Framework::RegisterMediaTypes};
    // The chain is a global so that the second script can reach it. The other names are local and
    // end with this run.
    lua.Run(R"(
        local New = Engine.SceneObject.New
        local character = New("Character")
        local parent = character.transform
        for i = 0, 3 do
            local bone = New("Bone" .. i)
            bone.transform:SetParent(parent, false)
            bone.transform.localPosition = Engine.Vector3(i == 0 and 0 or 0.5, 0, 0)
            parent = bone.transform
        end
        local post = New("Post")
        post.transform.position = Engine.Vector3(1, -0.4, 0)
        local collider = post:AddComponent(Torvik.AnimJobBoneChains.BoneChainCollider)
        collider.m_Radius = 0.3
        chain = character:AddComponent(Torvik.BoneChains.BoneChainSettings)
        chain.m_Root = character.transform:Find("Bone0")
        chain.m_Force = Engine.Vector3(0, -0.05, 0)
        chain.m_Colliders = {collider}
        chain.m_UpdateMode = Torvik.BoneChains.BoneChainSettings.UpdateMode.UnscaledTime
    )");
    StepFrames(30);
    // There are four particles for four bones, as no end length was set. The jobs are scheduled
    // and completed by hand here, outside a frame. For Collide, the point (1, -0.3, 0) is 0.1
    // above the capsule's centre at -0.4, inside its radius of 0.3, so it is pushed up to -0.4 +
    // 0.3 = -0.1.
    lua.Run(R"(
        assert(chain.particleCount == 4, chain.particleCount)
        local manager = Torvik.BoneChains.BoneChainManager.GetInstance()
        assert(manager.chainCount == 1)
        manager:ScheduleBoneChainJobs()
        manager:CompleteBoneChainJobs()
        local tip = chain.m_Root:Find("Bone1/Bone2/Bone3")
        assert(tip.position.y < -0.5, tip.position.y)
        -- Rebuilding the job data waits for the jobs, and starts again from the particles' places.
        manager:ScheduleBoneChainJobs()
        chain:UpdateParameters()
        manager:CompleteBoneChainJobs()
        assert(math.abs(tip.position.y) < 1e-5, tip.position.y)
        local pushed = Torvik.AnimJobBoneChains.BoneChainCollider.Collide(chain.m_Colliders[1], Engine.Vector3(1, -0.3, 0), 0)
        assert(math.abs(pushed.y + 0.1) < 1e-5, pushed.y)
    )");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Torvik::BoneChains
