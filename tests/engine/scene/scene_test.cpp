/*
 * Follows scene objects and components through their lives: callback order, destruction in the
 * middle of a callback, placement, search, cloning, scene changes and messages sent by name.
 * Witness writes its callbacks into one journal shared by the tests, StepFrame drives the engine,
 * and TakeJournal returns the text and empties it. A test therefore takes the journal once after
 * its setup when only the later part matters. Actions planted in a Witness run inside the callback
 * itself.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/engine_types.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/cloning.h"
#include "engine/scene/messages.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Search = SceneObject::Search;

std::string& Journal() {
    static std::string journal;
    return journal;
}

std::string TakeJournal() {
    return std::exchange(Journal(), {});
}

/// Writes each callback into the journal, and then does what the test has planted for it.
struct Witness : Component {
    void Note(const std::string& callback) {
        Journal() += Name() + "." + callback + " ";
        // The action is moved out of the map before it runs. It therefore runs once, and stays
        // alive on the stack even when it destroys the witness that held it.
        if (const auto action = std::exchange(planted[callback], {})) {
            action();
        }
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::map<std::string, std::function<void()>> planted;
};

struct Link {
    Handle<Transform> target;
};

struct Linker : Component {
    // Remembers where the first link pointed at creation, to tell a reference remapped before
    // OnCreate from one remapped later.
    void OnCreate() override { firstTargetAtCreation = links.empty() ? nullptr : links[0].target; }

    std::vector<Link> links;
    Handle<Transform> firstTargetAtCreation;
};

Handle<SceneObject> Make(const char* name, Handle<SceneObject> parent = nullptr) {
    const auto object = Create<SceneObject>(name);
    object->GetTransform()->SetParent(parent ? parent->GetTransform() : nullptr);
    return object;
}

TEST(Component, CallbacksComeInOrderThroughALife) {
    const auto a = Make("a");
    // While a is inactive, the components added to it and to b below it stay silent.
    a->SetActive(false);
    a->AddComponent<Witness>();
    Make("b", a)->AddComponent<Witness>();
    EXPECT_EQ(TakeJournal(), "");

    a->SetActive(true);
    EXPECT_EQ(TakeJournal(), "a.create a.enable b.create b.enable ");
    StepFrame(0.01f);
    EXPECT_EQ(TakeJournal(), "a.start b.start a.update b.update a.late b.late ");

    Destroy(a);
    // Destroy waits for the end of the next frame, so the handle still holds here and the updates
    // come before disable and destroy. The step of 0.01 seconds brought no fixed update; with
    // 0.015 more, one falls due.
    EXPECT_TRUE(a);
    StepFrame(0.015f);
    EXPECT_EQ(TakeJournal(),
              "a.fixed b.fixed a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->SetActive(true), Base::NullError);
}

TEST(Component, CallbackMayDestroyItselfAndItsNeighbourOrThrow) {
    Testing::LogCapture log;
    const auto a = Make("a")->AddComponent<Witness>();
    const auto b = Make("b")->AddComponent<Witness>();
    Make("c")->AddComponent<Witness>();
    StepFrame(0);
    TakeJournal();

    // The throw comes when both owners are already gone. The frame must leave out b, log the error
    // and go on to c, which still gets its update and late update.
    a->planted["update"] = [&] {
        DestroyNow(b->Owner());
        DestroyNow(a->Owner());
        throw std::runtime_error("boom");
    };
    StepFrame(0);

    EXPECT_EQ(TakeJournal(), "a.update b.disable b.destroy a.disable a.destroy c.update c.late ");
    EXPECT_THAT(log.Errors(), ElementsAre("boom"));
}

TEST(Component, DyingChildMayDestroyItsParentAndScene) {
    const auto parent = Make("parent");
    const auto child = Make("child", parent);
    const auto grandchild = Make("grandchild", child);
    // The whole scene, the parent included, is destroyed while the destruction of the child is
    // still under way.
    child->AddComponent<Witness>()->planted["destroy"] = [&] { DestroyNow(parent->GetScene()); };
    DestroyNow(child);
    StepFrame(0);

    EXPECT_FALSE(parent || child || grandchild);
}

TEST(Component, SteadyFrameAllocatesNothing) {
    struct Ticker : Component {
        void Update() override { Owner()->GetTransform()->Child(0)->Owner()->SetActive(++ticks % 2 == 0); }
        int ticks = 0;
    };
    const auto object = Make("ticker");
    object->AddComponent<Ticker>();
    Make("blinker", object)->AddComponent<Linker>();
    // Four frames let the engine's lists grow to their working size. The two measured ones are
    // ticks 5, which hides the child, and 6, which shows it again.
    for (int i = 0; i < 4; ++i) {
        StepFrame(0.03f);
    }
    const Testing::AllocationCounter allocations;
    StepFrame(0.03f);
    StepFrame(0.03f);
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST(Transform, EnablingItLeavesNothingBehindToUpdate) {
    const auto object = Make("a");
    object->GetTransform()->SetEnabled(true);
    EXPECT_FALSE(object->GetTransform()->IsRunning());
    DestroyNow(object);
    CollectDestroyed();
    // Had enabling listed the transform for updates, this step would reach an object already
    // collected.
    StepFrame(1);
}

TEST(Transform, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    const auto parent = Make("parent")->GetTransform();
    parent->SetLocalPlacement({10, 0, 0}, FromEuler({0, 90, 0}), Vector3(2));
    const auto child = Make("child")->GetTransform();
    child->SetLocalPosition({0, 0, 1});

    // Keeps the local placement: (0, 0, 1) is scaled to (0, 0, 2), turned onto the x axis as (2,
    // 0, 0) and moved to (12, 0, 0).
    child->SetParent(parent, false);
    EXPECT_TRUE(Approximately(child->Position(), Vector3(12, 0, 0)));
    // Both calls keep the world placement, so the way out and back ends at the local values the
    // child had before.
    child->SetParent(nullptr);
    child->SetParent(parent);
    EXPECT_TRUE(Approximately(child->LocalPosition(), Vector3(0, 0, 1)));
    EXPECT_TRUE(Approximately(child->LocalScale(), Vector3(1)));
    parent->SetLocalPosition({0, 5, 0});
    EXPECT_TRUE(Approximately(child->Position(), Vector3(2, 5, 0)));
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

TEST(SceneObject, IsFoundByPathAndComponent) {
    const auto root = Make("root");
    // Two siblings are named arm. The first has no hand, so the search for the path must go on to
    // the second.
    const auto hidden = Make("arm", root);
    const auto hand = Make("hand", Make("arm", root));
    hidden->SetActive(false);
    const auto hiddenLinker = hidden->AddComponent<Linker>();
    const auto linker = hand->AddComponent<Linker>();

    EXPECT_EQ(SceneObject::Find("arm/hand"), hand);
    EXPECT_FALSE(SceneObject::Find("/arm/hand"));
    EXPECT_EQ(root->GetComponent<Linker>(Search::ActiveChildren), linker);
    EXPECT_THAT(root->GetComponents<Linker>(Search::AllChildren), ElementsAre(hiddenLinker, linker));
    // An index of -1 puts the object last, so the other arm's linker is now found first.
    hidden->GetTransform()->SetSiblingIndex(-1);
    EXPECT_EQ(root->GetComponent<Linker>(Search::AllChildren), linker);
}

TEST(Clone, InnerReferencesAreRemappedBeforeCreation) {
    RegisterEngineTypes(Base::Types());
    Base::Types().Record<Link>("Link").Field("target", &Link::target);
    // Only links is registered, so firstTargetAtCreation comes from the copy's own OnCreate. In
    // the original it is null, because links were still empty when AddComponent created it.
    Base::Types().Class<Linker, Component>("Linker").Field("links", &Linker::links);
    const auto outside = Make("outside")->GetTransform();
    const auto original = Make("original");
    original->AddComponent<Linker>()->links = {{Make("inner", original)->GetTransform()}, {outside}};

    const auto copy = Clone(*original);

    EXPECT_EQ(copy->Name(), "original(Copy)");
    EXPECT_EQ(copy->GetComponent<Linker>()->firstTargetAtCreation, copy->GetTransform()->Find("inner"));
    EXPECT_EQ(copy->GetComponent<Linker>()->links.at(1).target, outside);
}

TEST(Scene, KeptObjectsOutliveTheirSceneUntilShutdown) {
    Make("kept")->AddComponent<Witness>()->Owner()->KeepAcrossScenes();
    Make("lost")->AddComponent<Witness>();
    TakeJournal();

    DestroyNow(Scene::Active());
    EXPECT_EQ(TakeJournal(), "lost.disable lost.destroy ");
    // By now lost has gone with its scene. Shutdown reaches kept, which hears of the quit before
    // it is disabled and destroyed.
    Application::Shutdown();
    EXPECT_EQ(TakeJournal(), "kept.quit kept.disable kept.destroy ");
}

TEST(Messages, ArriveOnTheMainThreadByName) {
    Testing::LogCapture log;
    Base::Types().Class<Witness, Component>("Witness").Method("Note", &Witness::Note);
    // Disabled, the witness adds no updates to the journal, yet a message still reaches it.
    Make("inbox")->AddComponent<Witness>()->SetEnabled(false);
    TakeJournal();
    // Joining here ensures that both messages are posted before the step delivers them. The one
    // without a receiver is logged and does not hold up the next.
    std::jthread([] {
        PostMessage("nobody", "Note", "lost");
        PostMessage("inbox", "Note", "hello");
    }).join();
    StepFrame(0);

    EXPECT_EQ(TakeJournal(), "inbox.hello ");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("nobody")));
}

}  // namespace
}  // namespace Engine
