/*
 * Checks the particle emitter, its renderer, trails and lines, first by counts and positions and
 * then by pixels. The emitter tests start from Still, which by itself gives birth to nothing, add
 * the bursts or motion they need and call Simulate, which also takes the emitter off the frame
 * clock. The renderer test bakes into a MeshData and reads the vertices. The tests at the end draw
 * frames on the Stage, where one unit covers 16 pixels, the origin is at pixel 32, 32 and y grows
 * upwards.
 */
#include <limits>

#include "engine/graphics/sprite.h"
#include "engine/graphics/stage.h"
#include "engine/loop/frame_loop.h"
#include "engine/particles/effect_renderers.h"
#include "engine/particles/particle_emitter.h"

namespace Engine {
namespace {

using Testing::AreaOf;
using Testing::IsColor;
using Testing::kGreen;
using Testing::kRed;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Its particles stand still and last.
Handle<ParticleEmitter> Still() {
    const auto emitter = Place<ParticleEmitter>();
    emitter->rate = 0.0f;
    emitter->speed = {};
    // Without spread, a speed set by a test carries particles straight along the emitter's y axis.
    emitter->angle = 0.0f;
    emitter->lifetime = {100.0f, 100.0f};
    return emitter;
}

TEST(ParticleEmitter, BirthsFollowTheScheduleHoweverTimeIsCut) {
    struct Case {
        const char* name;
        void (*prepare)(ParticleEmitter&);
        int afterTwoAndAHalfSeconds;
    };
    // A cycle lasts one second unless a case sets duration. The rates give 9 * 2.5 = 22.5, 10.5 *
    // 1 and, after the delay, 11 * 0.5 = 5.5 births: each ends in a half, so the rounding of 250
    // small steps cannot tip the count over a whole number.
    const Case cases[] = {
        {"rate", [](ParticleEmitter& e) { e.rate = 9.0f; }, 22},
        {"one cycle", [](ParticleEmitter& e) { e.rate = 10.5f, e.looping = false; }, 10},
        {"delay", [](ParticleEmitter& e) { e.rate = 11.0f, e.delay = 2.0f; }, 5},
        {"bursts",
         [](ParticleEmitter& e) {
             // By 2.5 seconds three cycles have begun, with 3 births each, and two have reached
             // 0.75, with 10 each: 9 + 20 = 29.
             e.bursts = {{0.0f, 3}, {0.75f, 10}};
         },
         29},
        {"one burst",
         [](ParticleEmitter& e) {
             e.bursts = {{0.0f, 3}}, e.looping = false;
         },
         3},
        {"deaths",
         [](ParticleEmitter& e) {
             // The three born at 0 are dead by 1.4 at the latest. The next cycle begins at 2, and
             // its three are 0.5 old at the end, under the shortest lifetime of 0.6.
             e.bursts = {{0.0f, 3}}, e.lifetime = {0.6f, 1.4f}, e.duration = 2.0f;
         },
         3},
        {"endless rate", [](ParticleEmitter& e) { e.rate = kInfinity, e.maxParticles = 7; }, 7},
        {"tiny cycle",
         [](ParticleEmitter& e) {
             // More than 1e30 cycles fit into 2.5 seconds, and the count still has to end at 1000.
             e.bursts = {{0.0f, 1}}, e.duration = 1e-30f;
         },
         1000},
    };
    for (const Case& test : cases) {
        for (const int steps : {1, 250}) {
            const auto emitter = Still();
            test.prepare(*emitter);
            for (int step = 0; step < steps; ++step) {
                emitter->Simulate(2.5f / static_cast<float>(steps));
            }
            EXPECT_EQ(emitter->Count(), test.afterTwoAndAHalfSeconds) << test.name << " in " << steps;
        }
    }
    EXPECT_THROW(Still()->Simulate(kInfinity), std::invalid_argument);
}

TEST(ParticleEmitter, RunsOnTheClockUntilItIsSimulatedByHand) {
    const auto emitter = Still();
    emitter->bursts = {{0.0f, 1}};
    emitter->looping = false;
    emitter->speed = {2.0f, 2.0f};
    emitter->gravity = {4.0f, 0.0f, 0.0f};
    StepFrame(0.25f);
    emitter->Simulate(0.25f);
    StepFrame(0.25f);
    ASSERT_EQ(emitter->Count(), 1);
    // Only the first frame and the Simulate call count, 0.5 seconds together: y is 2 * 0.5 = 1,
    // and x is half of 4 times 0.5 squared, which is 0.5. The second StepFrame must add nothing.
    EXPECT_LT(glm::distance(emitter->Particles()[0].position, Vector3(0.5f, 1.0f, 0.0f)), 1e-4f);

    emitter->Simulate(0.0f, true);
    emitter->Stop();
    emitter->Simulate(1.0f);
    EXPECT_FALSE(emitter->IsBusy());
}

TEST(ParticleEmitter, ASurfaceGivesParticlesThatLeaveIt) {
    const auto emitter = Still();
    emitter->shape = EmitterShape::Surface;
    emitter->surface = Show(Mesh::Quad(), nullptr, {5.0f, 0.0f, 0.0f});
    emitter->bursts = {{0.0f, 50}};
    emitter->speed = {1.0f, 1.0f};
    emitter->Simulate(0.5f);
    ASSERT_EQ(emitter->Count(), 50);
    for (const Particle& particle : emitter->Particles()) {
        // The quad faces -z, so half a second at speed 1 takes each particle from the unit square
        // around x = 5 to z = -0.5.
        EXPECT_TRUE((Bounds{{5.0f, 0.0f, -0.5f}, {0.501f, 0.501f, 0.001f}}.Contains(particle.position)));
    }
}

TEST(ParticleEmitter, PlanesStopOrTurnBackParticlesAndAForcePushesThemWhileEnabled) {
    struct Case {
        const char* name;
        void (*prepare)(ParticleEmitter&, Handle<Transform> plane);
        float y;
        float rising;  ///< The sign of the speed along y.
        float x;
    };
    const Case cases[] = {
        {"no collision", [](ParticleEmitter&, Handle<Transform>) {}, -3.0f, -1.0f, 0.0f},
        {"stops on the plane",
         [](ParticleEmitter& e, Handle<Transform> plane) {
             e.collision = {true, {plane}, 0.0f};
         },
         -1.0f, 0.0f, 0.0f},
        {"bounces",
         [](ParticleEmitter& e, Handle<Transform> plane) {
             // The fall to the plane takes about 0.58 seconds and ends at a speed of about 3.46.
             // Thrown back at full speed, the particle is at about -0.07 after one second and
             // still rising.
             e.collision = {true, {plane}, 1.0f};
         },
         -0.1f, 1.0f, 0.0f},
        {"in the emitter's space",
         [](ParticleEmitter& e, Handle<Transform> plane) {
             e.collision = {true, {plane}, 0.0f};
             // Gravity and the plane keep their directions in the world while the emitter's own
             // axes turn, so the particle must still stop at the same height.
             e.GetTransform()->SetRotation(FromEuler({0.0f, 0.0f, 90.0f}));
         },
         -1.0f, 0.0f, 0.0f},
        {"force",
         [](ParticleEmitter& e, Handle<Transform>) {
             e.forceOverLifetime = {true, {4.0f, 0.0f, 0.0f}};
         },
         -3.0f, -1.0f, 2.0f},
        {"force switched off",
         [](ParticleEmitter& e, Handle<Transform>) {
             e.forceOverLifetime = {false, {4.0f, 0.0f, 0.0f}};
         },
         -3.0f, -1.0f, 0.0f},
    };
    for (const Case& test : cases) {
        const auto emitter = Still();
        emitter->bursts = {{0.0f, 1}};
        emitter->looping = false;
        // A free fall of one second covers half of 6, the -3 of the cases that meet no plane; a
        // force of 4 along x gives 2 in the same way.
        emitter->gravity = {0.0f, -6.0f, 0.0f};
        const auto plane = Create<SceneObject>()->GetTransform();
        plane->SetPosition({0.0f, -1.0f, 0.0f});
        test.prepare(*emitter, plane);
        emitter->Simulate(1.0f);
        ASSERT_EQ(emitter->Count(), 1) << test.name;
        const Particle& particle = emitter->Particles()[0];
        const Vector3 place = MapPoint(emitter->ToWorld(), particle.position);
        const Vector3 speed = MapVector(emitter->ToWorld(), particle.velocity);
        EXPECT_NEAR(place.y, test.y, 0.2f) << test.name;
        EXPECT_NEAR(place.x, test.x, 0.2f) << test.name;
        EXPECT_EQ(speed.y > 0.1f ? 1.0f : speed.y < -0.1f ? -1.0f : 0.0f, test.rising) << test.name;
    }
}

TEST(ParticleRenderer, BakedParticlesShowTheirFrameOrTheirMeshAndTrailsFollowTheirSwitch) {
    const auto emitter = Still();
    emitter->bursts = {{0.0f, 1}};
    emitter->lifetime = {1.0f, 1.0f};
    const auto renderer = emitter->Owner()->AddComponent<ParticleRenderer>();
    emitter->Simulate(0.3f);
    const auto bake = [&] {
        MeshData mesh;
        mesh.subMeshes.resize(1);
        renderer->BakeParticles(mesh, {});
        return mesh;
    };
    const auto firstUv = [&] {
        const MeshData mesh = bake();
        return mesh.uvs[0].empty() ? Vector2(-1.0f) : mesh.uvs[0][0];
    };
    EXPECT_EQ(firstUv(), Vector2(0.0f, 0.0f)) << "the whole texture";
    // At 0.3 of its lifetime the particle shows frame 0.3 * 4 = 1.2, the second, with frames
    // counted from the upper left.
    emitter->textureSheet = {.enabled = true, .columns = 2, .rows = 2};
    EXPECT_EQ(firstUv(), Vector2(0.5f, 0.5f)) << "the second frame: the right tile of the upper row";
    for (const float cycles : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        emitter->textureSheet.cycles = cycles;
        EXPECT_EQ(firstUv(), Vector2(0.0f, 0.5f)) << "the first frame, for cycles of " << cycles;
    }
    // Assigning a whole new sheet also drops the NaN left in cycles. Here the tiles number 2^40.
    emitter->textureSheet = {.enabled = true, .columns = 1 << 20, .rows = 1 << 20};
    const Vector2 tiny = firstUv();
    EXPECT_TRUE(tiny.x >= 0.0f && tiny.x < 1.0f && tiny.y >= 0.0f && tiny.y < 1.0f) << "more tiles than an int counts";
    const auto texture = Create<Texture>(Image(10, 10, kWhite));
    emitter->textureSheet.mode = TextureSheetMode::Sprites;
    // Two cycles over two sprites give 0.3 * 2 * 2 = 1.2, the second sprite; a single cycle would
    // give 0.6, the first.
    emitter->textureSheet.cycles = 2.0f;
    emitter->textureSheet.sprites = {Create<Sprite>(texture, Rect{0, 0, 5, 10}),
                                     Create<Sprite>(texture, Rect{5, 0, 5, 10})};
    EXPECT_EQ(firstUv(), Vector2(0.5f, 0.0f)) << "the second sprite";

    renderer->renderMode = ParticleRenderMode::Mesh;
    EXPECT_TRUE(bake().positions.empty()) << "no mesh";
    // The readable flag is switched off below, so this is a separate mesh with the cube's data
    // rather than the one Mesh::Cube gives out.
    const auto cube = Create<Mesh>(Mesh::Cube()->Data());
    renderer->mesh = cube;
    EXPECT_EQ(bake().positions.size(), cube->Data().positions.size());
    EXPECT_EQ(bake().subMeshes[0].size(), cube->Data().subMeshes[0].size());
    cube->readable = false;
    EXPECT_TRUE(bake().positions.empty()) << "a mesh that may not be read";

    emitter->trailTime = 0.5f;
    MeshData trails;
    trails.subMeshes.resize(1);
    renderer->BakeTrails(trails, {});
    EXPECT_FALSE(trails.positions.empty());
    // trailTime stays at 0.5, so the switch alone takes the trails away.
    emitter->trails = false;
    trails.Clear();
    renderer->BakeTrails(trails, {});
    EXPECT_TRUE(trails.positions.empty());
    EXPECT_FALSE(emitter->HasTrails());
}

using Particles = Stage;

TEST_F(Particles, LocalOnesMoveWithTheObjectAndThoseInTheWorldStay) {
    for (const auto& [space, color] : {std::pair(ParticleSpace::Local, kRed), {ParticleSpace::World, kGreen}}) {
        const auto emitter = Still();
        emitter->space = space;
        emitter->bursts = {{0.0f, 1}};
        emitter->Owner()->AddComponent<ParticleRenderer>()->SetSharedMaterial(Paint(color));
        emitter->Simulate(0.1f);
        // The move comes after Simulate. The local particle goes along to pixel 32 + 1.5 * 16 = 56
        // and shrinks from 16 to 8 pixels; the one in the world keeps its place and size.
        emitter->GetTransform()->SetLocalPlacement({1.5f, 0.0f, 0.0f}, kIdentityRotation, Vector3(0.5f));
    }
    const Image image = screen.Frame();
    EXPECT_EQ(AreaOf(image, kRed), (Rect{52, 28, 8, 8}));
    EXPECT_EQ(AreaOf(image, kGreen), (Rect{24, 24, 16, 16}));
}

TEST_F(Particles, TheirTrailsTakeTheSecondMaterial) {
    const auto emitter = Still();
    emitter->bursts = {{0.0f, 1}};
    emitter->speed = {2.0f, 2.0f};
    emitter->size = {0.5f, 0.5f};
    emitter->trailTime = 0.5f;
    emitter->Owner()->AddComponent<ParticleRenderer>()->SetSharedMaterials(
        {Paint(kRed, Shaders::kSprite), Paint(kGreen, Shaders::kSprite)});
    // The particle is now at y = 1.5, pixel 56, and covers 52 to 60. Its trail holds the last 0.5
    // seconds, back to y = 0.5, pixel 40, so pixel 50 shows the trail alone and 35 lies below it.
    emitter->Simulate(0.75f);
    const Image image = screen.Frame();
    EXPECT_THAT(image.At(32, 58), IsColor(kRed));
    EXPECT_GT(image.At(32, 50).g, 0.4f);
    EXPECT_THAT(image.At(32, 35), IsColor(kBlack));
}

TEST_F(Particles, ATrailFadesUnlessItsTimeIsEndlessAndALineJoinsItsPoints) {
    const auto line = Place<Polyline>();
    line->points = {{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}};
    line->width = 0.25f;
    line->SetSharedMaterial(Paint(kGreen, Shaders::kSprite));
    const auto trail = Place<Trail>({-1.0f, 0.0f, 0.0f});
    trail->width = 0.5f;
    trail->SetSharedMaterial(Paint(kRed, Shaders::kSprite));
    // This frame lets the trail see its starting point at x = -1 before the object moves.
    screen.Frame();
    trail->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});

    trail->time = kInfinity;
    for (int frame = 0; frame < 5; ++frame) {
        screen.Frame(0.3f);
    }
    // The 1.5 seconds spent with an endless time do not count against the trail: it is whole 0.3
    // seconds after the limit is set and gone at 0.6, past the limit of 0.5.
    trail->time = 0.5f;
    const Image image = screen.Frame(0.3f);
    EXPECT_EQ(AreaOf(image, kRed), (Rect{16, 28, 32, 8}));
    EXPECT_EQ(AreaOf(image, kGreen), (Rect{16, 14, 32, 4}));
    EXPECT_EQ(AreaOf(screen.Frame(0.3f), kRed), Rect{});
}

}  // namespace
}  // namespace Engine
