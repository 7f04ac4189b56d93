/*
 * Checks how particle effects are thinned for lower quality: limits, rates and bursts are scaled
 * down, and every Nth emitter can be switched off altogether. The helpers build a root with a row
 * of emitters and boil the result down to one number per emitter, which a table of cases is
 * compared with. The quality settings are static and stay in force from one case to the next, so
 * the table sets them once before its loop. The remaining tests cover the link to a UI effect and
 * a null emitter.
 */
#include "rendering/particles/particle_quality.h"
#include "engine/graphics/stage.h"
#include "engine/particles/effect_renderers.h"
#include "rendering/behaviours/particle_behaviours.h"
#include "rendering/particles/particle_canvas.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using Quality = ParticleSystemQualityUtils;

/// A root with one emitter below it for each limit, named A, B, C...; each has a burst of 1 and one of 9.
Handle<SceneObject> Effect(const std::vector<int>& limits) {
    const auto root = Create<SceneObject>("Effect");
    char name = 'A';
    for (const int limit : limits) {
        const auto object = Create<SceneObject>(std::string(1, name++));
        object->GetTransform()->SetParent(root->GetTransform(), false);
        const auto emitter = object->AddComponent<ParticleEmitter>();
        emitter->maxParticles = limit;
        emitter->rate = 10.0f;
        emitter->ratePerUnit = 4.0f;
        emitter->bursts = {{0.0f, 1}, {0.5f, 9}};
        object->AddComponent<ParticleRenderer>();
    }
    return root;
}

/// Each emitter's limit, or -1 where its renderer was switched off.
std::vector<int> Outcome(const SceneObject& root) {
    std::vector<int> outcome;
    for (const auto& emitter : root.GetComponents<ParticleEmitter>(SceneObject::Search::AllChildren)) {
        const bool shown = emitter->Owner()->GetComponent<ParticleRenderer>()->IsEnabled();
        outcome.push_back(shown ? emitter->maxParticles : -1);
    }
    return outcome;
}

TEST(ParticleQuality, ThinsEachEmitterAndSwitchesOffEveryNthUnlessItIsForcedToShow) {
    struct Case {
        const char* name;
        // Zero stands for the scale stored by SetParticleQuality.
        float scaler;
        // With N, every Nth emitter goes off; -1 switches none off.
        int inactive;
        std::vector<int> limits;
        std::vector<int> outcome;
        // The name of the emitter that gets a ParticleForceShow, or 0 for none.
        char forced = 0;
    };
    // Limits are cut to whole numbers but stay at 1 or more: 7 x 0.5 = 3.5 gives 3, and 1 x 0.5
    // gives 1. A forced emitter is left out of the count, so with B forced the second and fourth
    // of the others, C and E, go off. At full scale nothing is switched off, even with a step of
    // 1. The largest int becomes 2147483648 as a float, and half of that is 1073741824.
    const Case cases[] = {
        {"scaled", 0.5f, -1, {100, 7, 1}, {50, 3, 1}},
        {"every second off", 0.5f, 2, {10, 10, 10, 10, 10}, {5, -1, 5, -1, 5}},
        {"the second forced to show", 0.5f, 2, {10, 10, 10, 10, 10}, {5, 5, -1, 5, -1}, 'B'},
        {"every one off", 0.5f, 1, {10, 10, 10}, {-1, -1, -1}},
        {"full scale", 1.0f, 1, {10, 10}, {10, 10}},
        {"the settings' scale", 0.0f, -1, {10}, {2}},
        {"a small scale of its own", 0.2f, -1, {10}, {2}},
        {"a scale that no int holds", 0.5f, -1, {std::numeric_limits<int>::max()}, {1073741824}},
    };
    // The stored scale serves the case with scale 0: 10 x 0.25 = 2.5, cut to 2.
    Quality::SetParticleQuality(1, 0.25f, -1);
    for (const Case& test : cases) {
        const auto root = Effect(test.limits);
        if (test.forced) {
            // Has to be attached before the update, which looks for it while counting.
            root->GetTransform()->Find(std::string(1, test.forced))->Owner()->AddComponent<ParticleForceShow>();
        }
        Quality::UpdateParticleSystemQuality(root, test.scaler, test.inactive);
        EXPECT_EQ(Outcome(*root), test.outcome) << test.name;
    }

    const auto root = Effect({10});
    Quality::UpdateParticleSystemQuality(root->GetTransform(), 0.5f, 0);
    const auto emitter = root->GetComponent<ParticleEmitter>(SceneObject::Search::AllChildren);
    EXPECT_EQ(emitter->rate, 5.0f);
    EXPECT_EQ(emitter->ratePerUnit, 2.0f);
    // 1 x 0.5 would be cut to 0 and the burst would vanish; 9 x 0.5 = 4.5 becomes 4.
    EXPECT_EQ(emitter->bursts[0].count, 1) << "a burst keeps at least one";
    EXPECT_EQ(emitter->bursts[1].count, 4);
    EXPECT_TRUE(Quality::IsLowQuality());

    // The product is far beyond an int, and converting such a float is undefined in C++, so the
    // limit has to be clamped first. NaN and huge negative scales end at the lower bound of 1.
    Quality::UpdateParticleSystem(emitter, 1e30f);
    EXPECT_EQ(emitter->maxParticles, std::numeric_limits<int>::max()) << "no overflow";
    Quality::UpdateParticleSystem(emitter, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(emitter->maxParticles, 1);
    // The NaN left the limit at 1, so it is raised again to show that the negative scale brings it
    // down.
    emitter->maxParticles = 10;
    Quality::UpdateParticleSystem(emitter, -1e30f);
    EXPECT_EQ(emitter->maxParticles, 1) << "a scale below zero, which no int holds";
    EXPECT_EQ(emitter->bursts[1].count, 1);
}

TEST(ParticleQuality, AnEmitterSwitchedOffLeavesTheUiEffectAboveIt) {
    const auto root = Effect({10, 10});
    const auto effect = root->AddComponent<UIParitcleEffect>();
    ASSERT_EQ(effect->Controller()->Active().size(), 2u);
    // Fetched before the update so that the emitter can be recognised afterwards; with a step of 2
    // it is the one that goes off.
    const auto second = root->GetComponents<ParticleEmitter>(SceneObject::Search::AllChildren)[1];
    Quality::UpdateParticleSystemQuality(root, 0.5f, 2);
    ASSERT_EQ(effect->Controller()->Active().size(), 1u);
    EXPECT_NE(effect->Controller()->Active()[0].Par_System, second);
    EXPECT_FALSE(second->Owner()->GetComponent<ParticleCanvas>(SceneObject::Search::AllChildren)->IsEnabled());
}

TEST(ParticleQuality, AMissingEmitterIsAWarning) {
    Testing::LogCapture log;
    Quality::UpdateParticleSystem(nullptr, 0.5f);
    EXPECT_EQ(log.Count("UpdateParticleSystem failed there is no particle system"), 1);
}

}  // namespace
}  // namespace Torvik::Graphics
