/*
 * Checks the bone chain simulation at three levels: single collider shapes, the step functions on
 * a small chain, and a whole job run through Execute. The Chain fixture owns the particle vectors,
 * and the step functions and the job write their results back into them, so a test reads
 * chain.write after a call. State carries over between calls on one chain, which lets a test step
 * frame after frame; a test that needs a clean start builds another chain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/scene_object.h"
#include "media/bonechains/bone_chain_step.h"
#include "media/bonechains/update_bone_chains_job.h"

namespace Torvik::BoneChains {
namespace {

using AnimJobBoneChains::BoneChainCollider;
using AnimJobBoneChains::BoneColliderShape;
using AnimJobBoneChains::Bound;
using AnimJobBoneChains::Direction;
using Engine::Matrix4;
using Engine::Quaternion;
using Engine::Vector3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A distance that works out as NaN compares false, so a vector that is not finite fails the match.
MATCHER_P2(Near, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

struct ColliderCase {
    const char* what;
    BoneColliderShape shape;
    float particleRadius;
    Vector3 particle;
    Vector3 expected;
};

TEST(BoneColliders, PushParticlesOutOfAndIntoTheirShapes) {
    // A height of 0 makes these two spheres. The ball keeps a particle 0.5 plus its radius from
    // the centre, so 0.1 gives 0.6; the room holds it within 1.0 minus its radius, so 0.2 gives
    // 0.8. A particle of radius 1.5 turns that limit into -0.5 and ends up across the centre.
    const BoneColliderShape ball{Direction::Y, {}, Bound::Outside, 0.5f, 0.0f};
    const BoneColliderShape room{Direction::Y, {}, Bound::Inside, 1.0f, 0.0f};
    // The axis segment reaches 3 / 2 - 0.5 = 1 to either side of the centre at y = 1, so the round
    // ends are centred at y = 0 and y = 2. A particle straight below is therefore pushed to y =
    // -0.5.
    const BoneColliderShape pill{Direction::Y, {0.0f, 1.0f, 0.0f}, Bound::Outside, 0.5f, 3.0f};
    const ColliderCase cases[] = {
        {"outside a sphere", ball, 0.1f, {0.3f, 0.0f, 0.0f}, {0.6f, 0.0f, 0.0f}},
        {"clear of a sphere", ball, 0.1f, {0.7f, 0.0f, 0.0f}, {0.7f, 0.0f, 0.0f}},
        {"at a sphere's centre", ball, 0.1f, {}, {}},
        {"a height of twice the radius is a sphere",
         {Direction::Y, {}, Bound::Outside, 0.5f, 1.0f},
         0.0f,
         {0.0f, 0.4f, 0.0f},
         {0.0f, 0.5f, 0.0f}},
        {"inside a sphere", room, 0.2f, {1.5f, 0.0f, 0.0f}, {0.8f, 0.0f, 0.0f}},
        {"inside a sphere narrower than the particle", room, 1.5f, {2.0f, 0.0f, 0.0f}, {-0.5f, 0.0f, 0.0f}},
        {"beside a capsule's axis", pill, 0.0f, {0.2f, 1.5f, 0.0f}, {0.5f, 1.5f, 0.0f}},
        {"beyond a capsule's lower end", pill, 0.0f, {0.0f, -0.25f, 0.0f}, {0.0f, -0.5f, 0.0f}},
        {"beyond a capsule's upper end",
         pill,
         0.0f,
         {0.0f, 2.1f, 0.1f},
         Vector3(0.0f, 2.0f, 0.0f) + glm::normalize(Vector3(0.0f, 0.1f, 0.1f)) * 0.5f},
        {"on a capsule's axis", pill, 0.0f, {0.0f, 1.2f, 0.0f}, {0.0f, 1.2f, 0.0f}},
        {"inside a capsule",
         {Direction::X, {}, Bound::Inside, 0.5f, 3.0f},
         0.1f,
         {0.5f, 1.0f, 0.0f},
         {0.5f, 0.4f, 0.0f}},
        {"a direction out of range leaves one sphere",
         {static_cast<Direction>(7), {}, Bound::Outside, 0.5f, 3.0f},
         0.0f,
         {0.0f, 0.9f, 0.0f},
         {0.0f, 0.9f, 0.0f}},
    };
    for (const ColliderCase& test : cases) {
        Vector3 particle = test.particle;
        test.shape.Collide(particle, test.particleRadius, Matrix4(1.0f), test.shape.m_Radius);
        EXPECT_THAT(particle, Near(test.expected, 1e-5f)) << test.what;
    }
}

// Scale 2 and offset 1 along X put the centre at 1 + 2 * 0.5 = 2 in the world for both calls. The
// radius keeps its default, and only the component doubles it: its particle ends at y = 1, the
// entry's at 0.5.
TEST(BoneColliders, AComponentScalesItsRadiusAndAnEntryKeepsItsOwn) {
    const Engine::Handle<Engine::SceneObject> object = Engine::Create<Engine::SceneObject>();
    object->GetTransform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    object->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
    const Engine::Handle<BoneChainCollider> component = object->AddComponent<BoneChainCollider>();
    component->m_Center = {0.5f, 0.0f, 0.0f};

    // At 0.6 the particle lies outside the unscaled radius of 0.5 but inside the scaled 1, so it
    // moves only if the scale is applied.
    Vector3 byComponent{2.0f, 0.6f, 0.0f};
    component->Collide(byComponent, 0.0f);
    EXPECT_THAT(byComponent, Near(Vector3(2.0f, 1.0f, 0.0f), 1e-5f));

    BoneChainSphereColliderJob entry;
    // Assigning through the base reference copies the shape alone; whatever the job entry adds
    // keeps its defaults.
    static_cast<BoneColliderShape&>(entry) = component->Shape();
    Vector3 byEntry{2.0f, 0.3f, 0.0f};
    entry.Collide(byEntry, 0.0f, object->GetTransform()->LocalToWorld());
    EXPECT_THAT(byEntry, Near(Vector3(2.0f, 0.5f, 0.0f), 1e-5f));
}

// The accumulator carries unspent time between frames. At 10 steps a second, 0.25 s gives 2 steps
// and leaves 0.05; the next frame has 0.30 and gives 3, and the third gives 2 again. A rate of
// zero or less gives one step a frame whatever the delta, and a NaN delta gives none.
TEST(BoneChainStep, CountsStepsInSinglePrecision) {
    struct Case {
        float rate;
        float delta;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {10.0f, 0.25f, {2, 3, 2}}, {10.0f, 0.04f, {0, 0, 1}}, {60.0f, 1.0f / 30.0f, {2, 2, 2, 2}},
        {0.0f, 5.0f, {1, 1}},      {-1.0f, 0.0f, {1}},        {60.0f, kNaN, {0, 0}},
    };
    for (const Case& test : cases) {
        float accumulated = 0.0f;
        std::vector<int> steps;
        for (std::size_t frame = 0; frame < test.steps.size(); ++frame) {
            steps.push_back(CountSteps(accumulated, test.delta, test.rate));
        }
        EXPECT_EQ(steps, test.steps) << test.rate << " steps a second, frames of " << test.delta;
        EXPECT_TRUE(std::isfinite(accumulated));
    }
}

/// A chain of bones one unit apart along +X from the origin, at rest in its animated pose, with an end point after the
/// last bone.
struct Chain {
    // Adds bones + 1 particles, the last being the end point. Chain(2) has bones at x = 0 and 1
    // with parents -1 and 0, and an end point at 1 + 1 = 2 with parent 1.
    explicit Chain(int bones, Vector3 endOffset = {1.0f, 0.0f, 0.0f}) {
        for (int i = 0; i <= bones; ++i) {
            const bool end = i == bones;
            ParticleData particle;
            particle.parentIndex = i - 1;
            particle.damping = 0.1f;
            particle.elasticity = 0.0f;
            particle.stiffness = 0.0f;
            // The end point is not counted as a child, so the last bone has 0 although the end
            // point names it as its parent.
            particle.childCount = end || i == bones - 1 ? 0 : 1;
            particle.endPoint = end;
            particle.endOffset = end ? endOffset : Vector3{};
            data.push_back(particle);
            const Vector3 place{static_cast<float>(i), 0.0f, 0.0f};
            update.push_back(end ? ParticleUpdate{} : ParticleUpdate{place, Engine::kIdentityRotation, Vector3(1.0f)});
            const Vector3 start = end ? Vector3{static_cast<float>(i - 1), 0.0f, 0.0f} + endOffset : place;
            write.push_back({start, start, end ? Quaternion{0.0f, 0.0f, 0.0f, 0.0f} : Engine::kIdentityRotation});
        }
        parameters.gravity = {0.0f, -0.5f, 0.0f};
    }

    [[nodiscard]] ChainView View() { return {data, update, write}; }

    void Step(int steps = 1) {
        StepChain(parameters, steps, View(), [](Vector3&, float) {});
    }

    std::vector<ParticleData> data;
    std::vector<ParticleUpdate> update;
    std::vector<ParticleWrite> write;
    StepParameters parameters;
};

TEST(BoneChainStep, AChainSagsUnderGravityAndKeepsItsLengths) {
    Chain chain(4);
    for (int frame = 0; frame < 60; ++frame) {
        chain.Step(2);
    }
    EXPECT_LT(chain.write.back().position.y, -1.0f);
    for (std::size_t i = 1; i < chain.write.size(); ++i) {
        const float length = glm::distance(chain.write[i].position, chain.write[i - 1].position);
        EXPECT_NEAR(length, 1.0f, 1e-4f) << "bone " << i;
    }
    // Each bone points at its simulated child.
    for (std::size_t i = 0; i + 1 < chain.write.size(); ++i) {
        // Bones rest along +X with no rotation, so turning kRight by a bone's rotation gives its
        // simulated direction. The loop stops before the end point, which has no child.
        const Vector3 pointing = chain.write[i].rotation * Engine::kRight;
        const Vector3 towards = glm::normalize(chain.write[i + 1].position - chain.write[i].position);
        EXPECT_THAT(pointing, Near(towards, 1e-4f)) << "bone " << i;
    }
}

TEST(BoneChainStep, FullStiffnessFollowsTheAnimation) {
    Chain chain(3);
    for (ParticleData& particle : chain.data) {
        particle.stiffness = 1.0f;
    }
    chain.parameters.weight = 0.3f;
    chain.Step(3);
    for (std::size_t i = 0; i + 1 < chain.write.size(); ++i) {
        EXPECT_THAT(chain.write[i].position, Near(chain.update[i].oriPosition, 1e-5f)) << "bone " << i;
    }
    // The end point has no animated position of its own to compare with, so it is expected at the
    // last bone, x = 2, plus its offset of 1.
    EXPECT_THAT(chain.write.back().position, Near(Vector3(3.0f, 0.0f, 0.0f), 1e-5f));
}

TEST(BoneChainStep, GravityThatTheRootCarriesIsTakenOut) {
    Chain chain(2);
    chain.parameters.localGravity = chain.parameters.gravity;
    chain.parameters.force = {0.0f, 0.0f, 0.25f};
    IntegrateParticles(chain.parameters, chain.View());
    EXPECT_THAT(chain.write[1].position, Near(Vector3(1.0f, 0.0f, 0.25f), 1e-6f));

    // Half a turn about the forward axis points the carried gravity upwards. The particle must
    // then fall by the full 0.5, not by the 1.0 that subtracting an opposing vector would give.
    // This call continues from the first one's state, so only y is checked.
    chain.update[0].oriRotation = Engine::AngleAxis(180.0f, Engine::kForward);
    IntegrateParticles(chain.parameters, chain.View());
    EXPECT_NEAR(chain.write[1].position.y, -0.5f, 1e-6f);
}

TEST(BoneChainStep, TheObjectsMoveEntersTheFirstStepOnly) {
    Chain chain(2);
    chain.parameters.gravity = {};
    chain.parameters.objectMove = {0.0f, 0.0f, 5.0f};
    for (ParticleData& particle : chain.data) {
        particle.inert = 1.0f;
        particle.damping = 0.0f;
    }
    // Without a step, a frame carries the whole chain with the object.
    CarryParticles(chain.parameters, chain.View());
    EXPECT_THAT(chain.write[1].prevPosition, Near(Vector3(1.0f, 0.0f, 5.0f), 1e-6f));

    Chain stepped(2);
    stepped.parameters = chain.parameters;
    for (ParticleData& particle : stepped.data) {
        particle.inert = 1.0f;
        particle.damping = 0.0f;
    }
    for (std::size_t i = 0; i + 1 < stepped.update.size(); ++i) {
        stepped.update[i].oriPosition.z = 5.0f;
    }
    stepped.Step(2);
    // A move added again in the second step would carry the bone past z = 5. prevPosition equal to
    // position also shows that the move leaves no speed behind.
    EXPECT_THAT(stepped.write[1].position, Near(Vector3(1.0f, 0.0f, 5.0f), 1e-5f));
    EXPECT_THAT(stepped.write[1].prevPosition, Near(stepped.write[1].position, 1e-5f));
}

// Gravity takes bone 1 to (1, -0.5, 0); restoring its length divides by about 1.118 and gives
// roughly (0.894, -0.447, 0). The end point's zero-length segment has no direction to normalize,
// so it must simply coincide with the bone.
TEST(BoneChainStep, AnEndPointWithoutAnOffsetStaysOnItsBone) {
    Chain chain(2, Vector3{});
    chain.Step(1);
    EXPECT_THAT(chain.write[2].position, Near(chain.write[1].position, 1e-6f));
    EXPECT_THAT(chain.write[1].position,
                Near(Vector3(1.0f, -0.5f, 0.0f) * (1.0f / glm::length(Vector3(1.0f, -0.5f, 0.0f))), 1e-5f));
}

// Each row spoils one input of a fresh chain. Ten steps give a NaN time to spread from parent to
// child and through prevPosition into later frames.
TEST(BoneChainStep, InputsThatAreNotFiniteLeaveAStillChain) {
    struct Case {
        const char* what;
        void (*spoil)(Chain&);
    };
    const Case cases[] = {
        {"a weight of 0/0", [](Chain& chain) { chain.parameters.weight = kNaN; }},
        {"gravity of 0/0", [](Chain& chain) { chain.parameters.gravity.y = kNaN; }},
        {"a damping of 0/0", [](Chain& chain) { chain.data[1].damping = kNaN; }},
        {"a zero-length bone", [](Chain& chain) { chain.update[1].oriPosition = chain.update[0].oriPosition; }},
        {"a parent scaled to nothing", [](Chain& chain) { chain.update[0].oriScale = Vector3{}; }},
    };
    for (const Case& test : cases) {
        Chain chain(3);
        test.spoil(chain);
        for (int frame = 0; frame < 5; ++frame) {
            chain.Step(2);
        }
        for (const ParticleWrite& write : chain.write) {
            for (float value : {write.position.x, write.position.y, write.position.z, write.prevPosition.y,
                                write.rotation.x, write.rotation.w}) {
                EXPECT_TRUE(std::isfinite(value)) << test.what;
            }
        }
    }
}

// Gravity is zero, so the colliders have to do the pushing. Bone 1 starts 0.1 from the carried
// sphere's centre at (1, 0, 0), inside its radius of 0.2; the end point starts 0.05 from (2, 0,
// 0), inside 0.3. The bounds checked lie between these starting distances and the radii.
TEST(BoneChainStep, AJobCollidesWithColliderOnItsBonesAndPlacedByMatrices) {
    Chain chain(2);
    chain.parameters.gravity = {};
    chain.write[1].position = chain.write[1].prevPosition = {1.0f, 0.1f, 0.0f};
    chain.write[2].position = chain.write[2].prevPosition = {2.0f, 0.05f, 0.0f};
    std::vector<float> accumulated{0.0f};
    // A sphere carried by the root bone, half a unit along its X; another placed at (2, 0, 0) by a matrix.
    BoneChainSphereColliderJob carried;
    carried.m_Center = {1.0f, 0.0f, 0.0f};
    carried.m_Radius = 0.2f;
    carried.m_parentIndex = 0;
    BoneChainSphereColliderJob placed;
    placed.m_Radius = 0.3f;
    placed.m_colliderMatIndex = 0;
    const std::vector colliders{carried, placed};
    const std::vector matrices{Engine::Compose({2.0f, 0.0f, 0.0f}, Engine::kIdentityRotation, Vector3(1.0f))};

    UpdateBoneChainsJob job;
    job.deltaTime = 1.0f / 60.0f;
    // CountSteps gives one step at a rate of 0 whatever the delta, so no time has to build up
    // first.
    job.rootData.updateRate = 0.0f;
    job.rootData.gravity = {};
    job.accumulateTime = accumulated;
    job.particleWrite = chain.write;
    job.particleData = chain.data;
    job.particleUpdate = chain.update;
    job.sphereCollider = colliders;
    job.colliderMat = matrices;
    job.Execute();

    EXPECT_GT(chain.write[1].position.y, 0.15f);
    EXPECT_GT(glm::distance(chain.write[2].position, Vector3(2.0f, 0.0f, 0.0f)), 0.25f);
}

}  // namespace
}  // namespace Torvik::BoneChains
