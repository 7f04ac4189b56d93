// Playing a cached effect and stopping it again, against copying its loaded template and destroying the copy.
#include "bench/harness.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/cloning.h"
#include "media/effects/sfx_manager.h"
#include "resources/content.h"
#include "support/allocation_counter.h"

namespace {

using Engine::Vector3;
using namespace Framework::Sfx;

// A constant shared by the fixture, the load of the original and the replayed plays, so that both
// sides of the comparison work on the same prefab.
const std::string kPath = "Assets/Sfx/hit.prefab";
constexpr const char* kTemplate = R"({"children": [
    {"components": [{"class": "Engine.ParticleEmitter", "bursts": [[0, 1]]}, {"class": "Engine.ParticleRenderer"}]},
    {"components": [{"class": "Engine.ParticleEmitter", "bursts": [[0, 30]]}, {"class": "Engine.ParticleRenderer"}]},
    {"components": [{"class": "Engine.ParticleEmitter", "space": "World"}, {"class": "Engine.ParticleRenderer"}]},
    {"components": [{"class": "Engine.Trail"}]}]})";

// TestBody is pure virtual in the test framework, so the empty override is what lets main build
// the fixture as a plain object. The constructor launches with the template under kPath, so the
// device has to exist before anything is loaded.
struct Device final : Testing::DeviceTest {
    Device() { Launch({{kPath, kTemplate}}); }
    void TestBody() override {}
};

}  // namespace

int main() {
    const Device device;
    const auto original = Testing::Manager().LoadAsset<Engine::SceneObject>(kPath);
    const auto parent = Engine::Create<Engine::SceneObject>()->GetTransform();
    SfxManager& effects = SfxManager::Instance();
    const auto play = [&] {
        return effects.PlaySfx(kPath, 0.0f, {}, {}, parent, nullptr, Engine::kUp, Vector3(0.0f), Vector3(1.0f),
                               e_SfxRotationType::Local, e_SfxLinkType::PosRotate, {});
    };
    const auto player = play();
    // The effect's object is not there as soon as the play returns, so frames are stepped until it
    // is. If it never appears, the program exits with 1 and prints no figure.
    if (!Testing::StepUntil([&] { return player->sfxObj != nullptr; })) {
        return 1;
    }
    effects.StopSfx(player->ID);

    // The engine tidies its lists and frees what was destroyed once a frame, so each side pays for one frame too.
    constexpr int kPlaysInAFrame = 100;
    // Each play is stopped by its ID before the next begins, so these plays never overlap.
    const auto replay = [&] {
        for (int i = 0; i < kPlaysInAFrame; ++i) {
            effects.StopSfx(play()->ID);
        }
    };
    // Three rounds of 100 plays, each followed by a frame, come before the counting, so that the
    // note tells of repeated use and not of first use.
    for (int frame = 0; frame < 3; ++frame) {
        replay();
        Engine::StepFrame(0.01f);
    }
    const Testing::AllocationCounter allocations;
    replay();
    Bench::Note("{} allocations in {} replays", allocations.Count(), kPlaysInAFrame);

    return Bench::Compare(
        "effect_replay", 0.2,
        [&] {
            replay();
            Engine::StepFrame(0.01f);
        },
        [&] {
            // The copy is made from the object loaded once in main, so loading is not part of the
            // baseline's time.
            for (int i = 0; i < kPlaysInAFrame; ++i) {
                Engine::DestroyNow(Engine::Clone(*original));
            }
            Engine::StepFrame(0.01f);
        });
}
