/*
 * Drives the SfxManager singleton with small prefabs held in memory and checks where effects
 * appear, how long they live and what they leave behind. A test usually starts an effect with
 * Play, waits in Loaded until its object exists, and then calls Tick with a time step and a speed.
 * Ids count up from 1 in each test, which is why some tests expect fixed numbers. References shows
 * whether the manager still holds a prefab after stopping, failing or releasing.
 */
#include "base/log.h"
#include "engine/animation/animation_controller.h"
#include "engine/graphics/stage.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/layers.h"
#include "media/effects/effect_types.h"
#include "media/effects/material_custom_timer.h"
#include "media/effects/remains.h"
#include "media/effects/sfx_manager.h"
#include "resources/content.h"
#include "resources/resources_types.h"
#include "support/allocation_counter.h"
#include "support/lua_fixture.h"

namespace Framework::Sfx {
namespace {

using Engine::Handle;
using Engine::ParticleEmitter;
using Engine::SceneObject;
using Engine::Vector3;
using PlayerPtr = std::shared_ptr<SfxPlayer>;
using testing::ElementsAre;

const std::string kSpark = "Assets/Sfx/spark.prefab";
const std::string kComet = "Assets/Sfx/comet.prefab";
const std::string kBroken = "Assets/Sfx/broken.prefab";

// The spark emits a single long-lived particle of known size and speed, so its place on the screen
// can be computed. The broken prefab has a word where the rate needs a number, so it is found but
// cannot be loaded. In the comet, Ash lies below Smoke, yet the remainer lists it separately by
// its bare name.
const Testing::Files kFiles = {
    {"Assets/Sfx/red.mat", R"({"shader": "Torvik/Particle", "values": {"_Color": "#f00", "_Softness": 0}})"},
    {"Assets/Sfx/burn.chart", R"({"layers": [{"states": [{"name": "Burn"}]}]})"},
    {kBroken, R"({"components": [{"class": "Engine.ParticleEmitter", "rate": "plenty"}]})"},
    {kSpark, R"({"components": [
        {"class": "Engine.ParticleEmitter", "rate": 0, "bursts": [[0, 1]], "looping": false, "lifetime": 100,
         "angle": 0, "speed": 1, "size": 0.5},
        {"class": "Engine.ParticleRenderer", "sharedMaterial": "red.mat"},
        {"class": "Engine.Polyline"}]})"},
    {kComet, R"({
        "components": [
            {"class": "Engine.ParticleEmitter"},
            {"class": "Engine.ParticleRenderer"},
            {"class": "Torvik.Graphics.MaterialCustomTimer"},
            {"class": "Engine.AnimationController", "chart": "burn.chart"},
            {"class": "ParticleRemainer", "particles": ["#Smoke", "#Ash"], "trails": ["#Tail"]}],
        "children": [
            {"name": "Tail", "components": [{"class": "Engine.Trail", "time": 2}]},
            {"name": "Smoke", "components": [{"class": "Engine.ParticleEmitter", "space": "World", "rate": 50}],
             "children": [{"name": "Ash", "components": [{"class": "Engine.ParticleEmitter", "space": "World"}]}]}]})"},
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

// The parts come from the prefab, so the player must have loaded first. The empty path stands for
// the root of the effect.
template <class T>
Handle<T> PartOf(const PlayerPtr& player, std::string_view path = "") {
    return player->sfxTrans->Find(path)->Owner()->GetComponent<T>();
}

class Effects : public Testing::DeviceTest {
protected:
    void SetUp() override { Launch(kFiles); }

    static SfxManager& Sfx() { return SfxManager::Instance(); }

    // The offset is one unit to the right of the parent, so the positions expected further down
    // contain kRight. A time to live of zero means that the effect does not end by itself.
    PlayerPtr Play(const std::string& path, float ttl = 0.0f, e_SfxLinkType link = e_SfxLinkType::PosRotate) {
        return Sfx().PlaySfx(path, ttl, "", "", parent, nullptr, Engine::kRight, Vector3(0.0f), Vector3(1.0f),
                             e_SfxRotationType::Local, link, "");
    }

    static PlayerPtr Loaded(PlayerPtr player) {
        EXPECT_TRUE(Testing::StepUntil([&] { return player->sfxObj != nullptr; }));
        return player;
    }

    // Takes a reference and gives it back before reading the count, so the result is what others
    // hold; 0 means that nobody does.
    static int References(const std::string& path) {
        const Ilvo::ResourcePtr resource = Testing::Manager().Load(path, Base::TypeOf<SceneObject>());
        resource->Release();
        return resource->count;
    }

    Testing::Lua lua{&Ilvo::RegisterResourcesTypes, &RegisterEffectTypes};
    TransformHandle parent = Engine::Create<SceneObject>("Parent")->GetTransform();
};

TEST_F(Effects, FromLuaOneFollowsItsParentFreezesAndReplaysWithoutALoad) {
    Testing::TestScreen screen;
    const auto camera = Engine::Place<Engine::Camera>({0.0f, 0.0f, -10.0f});
    camera->orthographic = true;
    // Half the height is 2 units, so 64 pixels show 4 units, which makes 16 pixels a unit, and the
    // particle of size 0.5 is 8 pixels wide.
    camera->orthographicSize = 2.0f;
    const auto redAfter = [&](std::string_view script) {
        lua.Run(script);
        return Testing::AreaOf(screen.Frame(), Testing::kRed);
    };
    lua.Set("parent", parent);
    lua.Run(R"(
        sfx = Framework.Sfx.SfxManager.Instance
        function play()
            return sfx:PlaySfx("Assets/Sfx/spark.prefab", 0, nil, nil, parent, nil, {0, 0, 0}, {0, 0, 0}, {1, 1, 1},
                               "Local", Framework.Sfx.e_SfxLinkType.PosRotate)
        end
        first = play()
        first.OnResReadyAction = function(id) ready = id end
        first.OnStopAction = function(id) stopped = id end)");
    ASSERT_TRUE(Testing::StepUntil([&] { return lua.Run<bool>("return ready == first.ID"); }));

    // At speed 1 the particle has risen half a unit, or 8 pixels, from the centre at 32. Its
    // middle is at (32, 40), and its lower left corner at (28, 36).
    EXPECT_EQ(redAfter("sfx:Tick(0.5, 1)"), (Engine::Rect{28, 36, 8, 8}));
    EXPECT_EQ(redAfter("parent.position = {1, 0, 0}; sfx:Tick(0.5, 1)"), (Engine::Rect{44, 44, 8, 8}));
    // A speed of 0 stops the particle at its height of 44 and adds nothing to the lifetime, which
    // stays at 0.5 + 0.5 = 1, but the effect still follows its parent to the left.
    EXPECT_EQ(redAfter("parent.position = {-1, 0, 0}; sfx:Tick(0.5, 0)"), (Engine::Rect{12, 44, 8, 8}));
    EXPECT_EQ(redAfter("assert(first.lifeTime == 1); sfx:StopSfx(first.ID); assert(stopped == 1)"), Engine::Rect{});
    // The stopped player comes back from the cache with its object, so no wait is needed, and its
    // particle starts from the bottom again.
    EXPECT_EQ(redAfter("assert(play() == first); sfx:Tick(0.5, 1)"), (Engine::Rect{12, 36, 8, 8}));
    EXPECT_EQ(References(kSpark), 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Effects, TheLinkTypeDecidesWhatIsFollowed) {
    using enum e_SfxLinkType;
    // The parent's scale of 2 makes the offset (2, 0, 0), its quarter turn about y makes that (0,
    // 0, -2), and its position adds 5 in y.
    const Vector3 moved(0.0f, 5.0f, -2.0f);
    for (const auto& [link, position, forward] : {std::tuple(None, Engine::kRight, Engine::kForward),
                                                  {PosOnly, moved, Engine::kForward},
                                                  {RotOnly, Engine::kRight, Engine::kRight},
                                                  {PosRotate, moved, Engine::kRight}}) {
        parent = Engine::Create<SceneObject>()->GetTransform();
        const PlayerPtr player = Loaded(Play(kSpark, 0.0f, link));
        parent->SetLocalPlacement({0.0f, 5.0f, 0.0f}, Engine::FromEuler({0.0f, 90.0f, 0.0f}), Vector3(2.0f));
        Sfx().Tick(0.1f, 1.0f);
        EXPECT_THAT(player->sfxTrans->Position(), IsNear(position));
        EXPECT_THAT(player->sfxTrans->Forward(), IsNear(forward));
        // The scale of the parent is taken over whatever the link type, even with None.
        EXPECT_THAT(player->sfxTrans->LocalScale(), IsNear(Vector3(2.0f)));
    }

    // Id 4 is the last play of the loop, the one with PosRotate. After the attachment it keeps its
    // place in the world, although its new parent is at the origin, and it turns to face the
    // target there.
    const PlayerPtr player = Sfx().GetSfx(4);
    const TransformHandle origin = Engine::Create<SceneObject>()->GetTransform();
    player->SetTarget(origin);
    Sfx().AttachSfx(4, origin, true, false);
    Sfx().Tick(0.1f, 1.0f);
    EXPECT_THAT(player->sfxTrans->Position(), IsNear(moved));
    EXPECT_THAT(player->sfxTrans->Forward(), IsNear(-glm::normalize(moved)));
}

// Each tick adds 0.25 * 2 = 0.5 seconds of life. So 15 takes 30 ticks, 1500 is 1.5 seconds and
// takes 3, 40 still counts as seconds and takes 80, while 40.5 is about 0.04 seconds and ends on
// the first. Zero and negative values never end, and the loop gives up at 99.
TEST_F(Effects, ATimeToLiveAboveFortyIsInMilliseconds) {
    for (const auto& [ttl, ticks] : {std::pair(15.0f, 30), {1500.0f, 3}, {40.0f, 80}, {40.5f, 1}, {0, 99}, {-1, 99}}) {
        const int id = Loaded(Play(kSpark, ttl))->ID;
        int lived = 0;
        for (; lived < 99 && Sfx().GetSfx(id); ++lived) {
            Sfx().Tick(0.25f, 2.0f);
        }
        EXPECT_EQ(lived, ticks) << ttl;
    }
}

TEST_F(Effects, WhatHappenedDuringTheLoadReachesTheObject) {
    Engine::Layers::SetName(9, "Effects");
    const PlayerPtr player = Play(kComet);
    player->SetLayerName("Effects");
    double animatedAtFirst = 0.0;
    player->OnResReadyAction = [&](int) {
        animatedAtFirst = PartOf<Engine::AnimationController>(player)->Progress().time;
    };
    // This tick comes before the object exists. Its 0.6 * 0.5 = 0.3 seconds must be made up before
    // OnResReadyAction runs, and the speed and layer set so far must reach the object too.
    Sfx().Tick(0.6f, 0.5f);
    Loaded(player);
    EXPECT_NEAR(animatedAtFirst, 0.3, 1e-4);
    EXPECT_EQ(PartOf<Engine::AnimationController>(player)->speed, 0.5f);
    EXPECT_EQ(PartOf<Torvik::Graphics::MaterialCustomTimer>(player)->Speed(), 0.5f);
    // A trail at half speed has to last twice as long to keep its length, so its 2 seconds become
    // 4.
    EXPECT_EQ(PartOf<Engine::Trail>(player, "Tail")->time, 4.0f);
    EXPECT_EQ(PartOf<Engine::Trail>(player, "Tail")->Owner()->Layer(), 9);

    Sfx().Tick(0.2f, 0.5f);
    EXPECT_NEAR(PartOf<ParticleEmitter>(player)->Elapsed(), 0.4f, 1e-4f);
    EXPECT_NEAR(PartOf<ParticleEmitter>(player, "Smoke")->Elapsed(), 0.4f, 1e-4f);
}

TEST_F(Effects, OneStoppedDuringItsLoadStaysHiddenAndOneReleasedMakesNoObject) {
    const PlayerPtr released = Play(kSpark);
    const PlayerPtr cached = Play(kComet);
    // Both are stopped while still loading. The comet stays in the cache, so its object is made
    // but hidden, and the emitter search does not find it. The spark's cache is released as well,
    // so its load must end without an object or a reference.
    Sfx().StopAllSfx();
    Sfx().ReleaseCache(kSpark);
    EXPECT_FALSE(Loaded(cached)->sfxObj->IsActiveSelf());
    EXPECT_THAT(SceneObject::FindComponents(Base::TypeOf<ParticleEmitter>()), testing::IsEmpty());
    Testing::Step(3);
    EXPECT_FALSE(released->sfxObj);
    EXPECT_EQ(References(kSpark), 0);
}

TEST_F(Effects, AFailedLoadOrALostObjectEndsTheEffectUncached) {
    // The three cases are a path that does not exist, a prefab that cannot be read, and an object
    // destroyed from outside after loading. Each must call OnStopAction exactly once. Only the
    // first two log a failed load, and the next play gets id 4, so no player was reused.
    for (const std::string& path : {std::string("Assets/none.prefab"), kBroken, kSpark}) {
        const PlayerPtr player = Play(path);
        int stops = 0;
        player->OnStopAction = [&](int) { ++stops; };
        if (path == kSpark) {
            Engine::DestroyNow(Loaded(player)->sfxObj);
        }
        ASSERT_TRUE(Testing::StepUntil([&] { return !player->IsUsable(); }));
        Sfx().Tick(0.1f, 1.0f);
        EXPECT_EQ(stops, 1) << path;
        EXPECT_FALSE(Sfx().GetSfx(player->ID));
        if (path != "Assets/none.prefab") {
            EXPECT_EQ(References(path), 0);
        }
    }
    EXPECT_EQ(log.Count("Load Sfx Failed:"), 2);
    EXPECT_EQ(Loaded(Play(kSpark))->ID, 4);
}

TEST_F(Effects, StopCallbacksMayStopAndReplay) {
    const PlayerPtr first = Loaded(Play(kSpark, 1.0f));
    const PlayerPtr second = Loaded(Play(kSpark, 1.0f));
    std::vector<int> replayed;
    // Both effects end in the same tick. This callback stops the other one and starts new plays
    // while the manager is still working through that tick, and the other callback throws. The
    // error is logged once, so the second effect is not stopped twice.
    first->OnStopAction = [&](int) {
        Sfx().StopAllSfx();
        replayed = {Play(kSpark)->ID, Play(kSpark)->ID, Play(kSpark)->ID};
    };
    second->OnStopAction = [](int) { throw std::runtime_error("a faulty callback"); };
    Sfx().Tick(1.0f, 1.0f);
    // The two players come back from the cache under new ids.
    EXPECT_THAT(replayed, ElementsAre(3, 4, 5));
    EXPECT_TRUE(!Sfx().GetSfx(1) && Sfx().GetSfx(3) && Sfx().GetSfx(4) && first->enabled());
    EXPECT_EQ(log.Count("a faulty callback"), 1);

    const Handle<SceneObject> object = first->sfxObj;
    // A callback that plays again during Dispose must not bring anything back to life.
    first->OnStopAction = [&](int) { Play(kSpark); };
    Sfx().Dispose();
    Testing::Step(3);
    EXPECT_FALSE(object || SceneObject::Find("SfxManager") || SceneObject::Find("spark(Copy)"));
    EXPECT_EQ(References(kSpark), 0);
}

TEST_F(Effects, ALogListenerMayFreeEverythingInTheMiddleOfATick) {
    const PlayerPtr failing = Loaded(Play(kSpark));
    Loaded(Play(kSpark));
    // The infinite speed makes the tick log a message, and the listener then empties the list of
    // plays and the cache while the tick is still under way, with a second effect in the list.
    failing->SetSpeed(std::numeric_limits<float>::infinity());
    Base::MainThreadLog() += [](const std::string&, const std::string&, Base::LogKind) {
        Sfx().StopAllSfx();
        Sfx().ReleaseAllCache();
    };
    Sfx().Tick(0.1f, 1.0f);
    Base::MainThreadLog().Clear();
    EXPECT_EQ(References(kSpark), 0);
}

// A reused player used to keep its id, so a caller that kept the id of a play that had stopped stopped or moved the
// next play, on another model.
TEST_F(Effects, TheIdOfAStoppedPlayReachesNothingOnceItsPlayerIsReused) {
    const PlayerPtr first = Loaded(Play(kSpark));
    const int old = first->ID;
    Sfx().StopSfx(old);
    const PlayerPtr again = Play(kSpark);
    ASSERT_EQ(again, first);
    EXPECT_NE(again->ID, old);
    EXPECT_FALSE(Sfx().GetSfx(old));
    const TransformHandle elsewhere = Engine::Create<SceneObject>("Elsewhere")->GetTransform();
    // Neither call may touch the new play, although it uses the same player object as the old id
    // did.
    Sfx().AttachSfx(old, elsewhere, false, false);
    Sfx().StopSfx(old);
    EXPECT_EQ(Sfx().GetSfx(again->ID), again);
    Sfx().AttachSfx(again->ID, elsewhere, false, false);
    elsewhere->SetPosition(Engine::kUp);
    Sfx().Tick(0.1f, 1.0f);
    EXPECT_THAT(again->sfxTrans->Position(), IsNear(Engine::kUp + Engine::kRight));
}

TEST_F(Effects, TheFiftyFirstPathReleasesTheOldestCacheButNoLiveEffect) {
    const PlayerPtr live = Loaded(Play(kSpark));
    const PlayerPtr cached = Loaded(Play(kSpark));
    Sfx().StopSfx(cached->ID);
    // The spark is the first path, so 2 to 51 add fifty more and only the last goes over the
    // limit. These paths have no file, but they count all the same. The check comes before each
    // Play, so it also holds just before the 51st path.
    for (int path = 2; path <= 51; ++path) {
        EXPECT_TRUE(cached->sfxObj);
        Play(std::to_string(path));
    }
    EXPECT_FALSE(cached->sfxObj);
    Sfx().StopSfx(live->ID);
    EXPECT_EQ(Play(kSpark), live);
}

TEST_F(Effects, ALineJoinsParentAndTargetAndSparesTheCachedPlainPlayer) {
    const PlayerPtr plain = Loaded(Play(kSpark));
    Sfx().StopSfx(plain->ID);
    const TransformHandle target = Engine::Create<SceneObject>()->GetTransform();
    // A plain player for the same path waits in the cache, but the line must not take it; the last
    // check gets it back unchanged.
    const PlayerPtr line = Loaded(Sfx().PlayLineSfx(kSpark, 0.0f, "", "", parent, target, Engine::kUp, ""));
    target->SetPosition(Engine::kForward);
    Sfx().Tick(0.1f, 1.0f);
    EXPECT_THAT(PartOf<Engine::Polyline>(line)->points, ElementsAre(Engine::kUp, Engine::kForward));
    EXPECT_EQ(Play(kSpark), plain);
}

TEST_F(Effects, RemainsStayInTheWorldForTheirTimeAndWaitThroughAPause) {
    // The clock of the remains is multiplied by this value. At 0 they neither age nor vanish,
    // however many frames pass.
    float timeScale = 0.0f;
    TotalTimeScaleSource() = [&] { return timeScale; };
    const PlayerPtr player = Loaded(Play(kComet));
    Sfx().Tick(0.2f, 1.0f);
    const auto ash = PartOf<ParticleEmitter>(player, "Smoke/Ash");
    const auto smoke = PartOf<ParticleEmitter>(player, "Smoke");
    const auto tail = PartOf<Engine::Trail>(player, "Tail");
    Sfx().StopSfx(player->ID);
    Testing::Step(30);
    // At a rate of 50, the 0.2 seconds before the stop gave about ten particles.
    EXPECT_GT(smoke->Count(), 5);
    EXPECT_THAT(smoke->GetTransform()->Position(), IsNear(Engine::kRight));
    EXPECT_TRUE(tail->IsRunning());

    timeScale = 2.0f;
    Testing::Step(3);
    EXPECT_NEAR(ash->Elapsed(), 0.4f, 1e-4f);
    Testing::Step(7);
    EXPECT_FALSE(smoke || ash || tail);

    // The player is reused, but its old remains are gone, so it needs new ones, whose time starts
    // from zero.
    ASSERT_EQ(Play(kComet), player);
    Sfx().Tick(0.2f, 1.0f);
    const auto freshAsh = PartOf<ParticleEmitter>(player, "Smoke/Ash");
    EXPECT_NEAR(freshAsh->Elapsed(), 0.2f, 1e-4f);
    // Unlike StopSfx, stopping everything leaves no remains behind.
    Sfx().StopAllSfx();
    Testing::Step();
    EXPECT_FALSE(freshAsh);
    // The source refers to a local variable, so it must be removed before the test returns.
    TotalTimeScaleSource() = nullptr;
}

TEST_F(Effects, AReplayAllocatesNothing) {
    Sfx().StopSfx(Loaded(Play(kSpark))->ID);
    const auto countReplay = [&] {
        Testing::Step();
        const Testing::AllocationCounter allocations;
        Play(kSpark, 0.1f);
        Sfx().Tick(0.1f, 1.0f);
        return allocations.Count();
    };
    // The first round may still allocate while containers grow, and only the second is checked.
    // The time to live equals the tick, so each round ends its effect and the next finds it in the
    // cache.
    countReplay();
    EXPECT_EQ(countReplay(), 0);
}

}  // namespace
}  // namespace Framework::Sfx
