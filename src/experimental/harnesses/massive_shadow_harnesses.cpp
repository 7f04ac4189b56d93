/*
 * Both components tie the lifetime of a massive-shadow system to their own, and MShadowTest also
 * feeds it a steady stream of casters.
 */
#include "experimental/harnesses/massive_shadow_harnesses.h"

#include "base/errors.h"
#include "engine/loop/time.h"
#include "engine/maths/random.h"
#include "engine/scene/cloning.h"
#include "experimental/massive_shadows/shadow_caster.h"
#include "experimental/massive_shadows/shadow_manager.h"
#include "experimental/shadow_baking/lightmapper.h"

namespace Torvik::Experimental::Harnesses {
namespace {

/// Copies land at whole units in [-kReach, kReach) along x and z.
constexpr int kReach = 20;

}  // namespace

void MShadowTest::OnCreate() {
    MShadowManager::Init(false);
}

void MShadowTest::Update() {
    // Only multiples of 100 get past this: a count of 250 returns here, and 300 drops a copy.
    if (Engine::Time::FrameCount() % kEveryFrames != 0) {
        return;
    }
    const Engine::SceneObject& original = Base::Require(casterTemplate, "MShadowTest's casterTemplate");
    Engine::Random& random = Engine::Random::Shared();
    const auto x = static_cast<float>(random.Integer(-kReach, kReach));
    const auto z = static_cast<float>(random.Integer(-kReach, kReach));
    const auto yaw = static_cast<float>(random.Integer(0, 360));
    // The template is left as it is; the caster component goes on the copy alone.
    const Engine::Handle<Engine::SceneObject> copy = Engine::Clone(original);
    // Placed before it casts: the caster renders its shadow where it stands when it is added.
    copy->GetTransform()->SetPosition({x, 0.0f, z});
    copy->GetTransform()->SetRotation(Engine::AngleAxis(yaw, Engine::kUp));
    copy->AddComponent<MShadowCaster>();
    m_copies.push_back(copy);
    // Trimming takes a batch from the front, where the oldest copies are: the 71st copy cuts the
    // queue to 41, and it takes 30 more drops to reach the next cut.
    if (m_copies.size() > kMostCopies) {
        for (std::size_t i = 0; i < kCopiesDropped; ++i) {
            Engine::Destroy(m_copies.front());
            m_copies.pop_front();
        }
    }
}

void MShadowTest::OnDestroy() {
    MShadowManager::Release();
}

void MShadowLightmapperTest::OnCreate() {
    MShadowLightmapperShadowManager::Init();
}

void MShadowLightmapperTest::OnDestroy() {
    MShadowLightmapperShadowManager::Release();
}

}  // namespace Torvik::Experimental::Harnesses
