/*
 * Counts frames to decide when to print, and draws each print's place and heading from the shared
 * random generator.
 */
#include "experimental/harnesses/footprint_harness.h"

#include "engine/loop/time.h"
#include "engine/maths/random.h"
#include "rendering/footprints/normal_printer.h"

namespace Torvik::Experimental::Harnesses {
namespace {

constexpr std::int64_t kEveryFrames = 10;
constexpr float kReach = 5.0f;
constexpr float kDepth = -0.5f;

}  // namespace

void NormapPrinterTest::Update() {
    if (Engine::Time::FrameCount() % kEveryFrames != 0) {
        return;
    }
    Engine::Random& random = Engine::Random::Shared();
    // Separate draws for x and z cover a square, not a disc: 0.4 and -1 give x = 2 and z = -5, and
    // a corner lies about 7.1 from the centre.
    const float a = random.Float(-1.0f, 1.0f);
    const float b = random.Float(-1.0f, 1.0f);
    const float angle = random.Float(0.0f, 360.0f);
    Graphics::NormalPrinterManager::AddFootPrinter({kReach * a, kDepth, kReach * b},
                                                   Engine::AngleAxis(angle, Engine::kUp), Engine::Vector3(1.0f));
}

}  // namespace Torvik::Experimental::Harnesses
