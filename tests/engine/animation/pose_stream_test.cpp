/*
 * Runs small jobs inside an animation controller's graphs and checks what they read, what they
 * write and when the scene shows it. A job is a plain struct with ProcessRootMotion and
 * ProcessAnimation; a PoseJobNode holds it, a PoseGraph holds the node, and the controller steps
 * the graph during StepFrame. Transform handles are bound through the controller before the node
 * is made, and results are read back from the node's `job`. The last test poses the same
 * characters under two worker counts and compares the outcome bit for bit.
 */
#include "engine/animation/pose_stream.h"

#include <gmock/gmock.h>

#include <bit>
#include <thread>

#include "engine/animation/animation_controller.h"
#include "engine/animation/pose_graph.h"
#include "engine/jobs/jobs.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"
#include "support/test_host.h"

namespace Engine {
namespace {

/// Reads the arm, the hand and a marker elsewhere, then turns the arm and puts the hand in front of it.
struct Reach {
    void ProcessRootMotion(PoseStream&) { ++rootMotions; }
    void ProcessAnimation(PoseStream& stream) {
        ++runs;
        seconds = stream.DeltaTime();
        armSeen = stream.GetPosition(arm);
        handSeen = stream.GetPosition(hand);
        handScaleSeen = stream.GetLocalScale(hand);
        markerAlive = stream.IsValid(marker);
        markerSeen = stream.GetPosition(marker);
        // The reads above come before both writes, so they hold the pose as the job received it.
        // The arm is the hand's parent: it is turned first and the hand placed afterwards, because
        // a later turn would swing the hand away with it.
        stream.SetRotation(arm, glm::angleAxis(glm::radians(90.0f), kUp));
        stream.SetPosition(hand, armSeen + Vector3(0, 0, 1));
    }

    TransformStreamHandle arm;
    TransformStreamHandle hand;
    TransformSceneHandle marker;
    int runs = 0;
    int rootMotions = 0;
    float seconds = 0.0f;
    Vector3 armSeen{0.0f};
    Vector3 handSeen{0.0f};
    Vector3 handScaleSeen{0.0f};
    Vector3 markerSeen{0.0f};
    bool markerAlive = false;
};

/// Notes where the hand stands when `LateUpdate` comes.
struct Watcher final : Component {
    // The hand is read here, inside the frame, because a check made after StepFrame could not tell
    // whether the job's writes were already in place at this point.
    void LateUpdate() override { handInLateUpdate = hand->Position(); }

    Handle<Transform> hand;
    Vector3 handInLateUpdate{0.0f};
};

class PoseStreams : public testing::Test {
protected:
    // The hand hangs from the arm and the arm from the body, so before any animation they stand at
    // (1, 0, 3) and (1, 1, 3) in the world. The marker has no parent, which puts it outside the
    // controller's hierarchy.
    PoseStreams() {
        const auto root = Create<SceneObject>("Body");
        root->GetTransform()->SetPosition({0, 0, 3});
        controller = root->AddComponent<AnimationController>();
        arm = Child(root->GetTransform(), "Arm", {1, 0, 0});
        hand = Child(arm, "Hand", {0, 1, 0});
        marker = Create<SceneObject>("Marker")->GetTransform();
        marker->SetPosition({5, 5, 5});
    }
    // Takes the whole scene down, so that no controller or graph of one test is still there in the
    // next.
    ~PoseStreams() override { DestroyNow(Scene::Active()); }

    static Handle<Transform> Child(Handle<Transform> parent, std::string name, Vector3 position) {
        const Handle<Transform> child = Create<SceneObject>(std::move(name))->GetTransform();
        child->SetParent(parent, false);
        // Set after the parenting, so that the position counts from the parent.
        child->SetLocalPosition(position);
        return child;
    }

    /// A graph that moves the arm from x = 0 to 10 in a second.
    std::shared_ptr<PoseGraph> Swing() {
        Track track;
        track.channel.path = "Arm";
        track.times = {0, 1};
        // The body stands at z = 3, so halfway through the clip the arm's local (5, 0, 0) is (5,
        // 0, 3) in the world.
        track.values = {Vector4(0.0f), Vector4(10, 0, 0, 0)};
        auto graph = std::make_shared<PoseGraph>(controller);
        graph->root = std::make_shared<ClipNode>(Create<MotionClip>(std::vector{track}));
        return graph;
    }

    std::shared_ptr<PoseJobNode<Reach>> ReachNode() {
        // The arm and the hand are below the controller and get stream handles; the marker is not,
        // and can only be bound as a scene transform.
        return std::make_shared<PoseJobNode<Reach>>(Reach{.arm = controller->BindStreamTransform(arm),
                                                          .hand = controller->BindStreamTransform(hand),
                                                          .marker = controller->BindSceneTransform(marker)});
    }

    // Members are initialised in this order and before the constructor's body, so the host is in
    // place before the log capture starts and the first object is created.
    Testing::TestHost& host = Testing::TestHost::Install();
    Testing::LogCapture log;
    Handle<AnimationController> controller;
    Handle<Transform> arm;
    Handle<Transform> hand;
    Handle<Transform> marker;
};

TEST_F(PoseStreams, AJobSeesTheControllersPoseAndItsWritesAreInPlaceByLateUpdate) {
    const auto node = ReachNode();
    const auto jobs = std::make_shared<PoseGraph>(controller);
    jobs->root = node;
    // Both graphs run on one controller. The swing goes first, and the job in the second graph
    // reads the arm where the swing has put it.
    controller->Run(Swing());
    controller->Run(jobs);
    // The speed scales the frame for the clip and the job alike: 0.25 seconds become 0.5, which
    // moves the arm to x = 5 and is also the DeltaTime that the job sees.
    controller->speed = 2.0f;
    const auto watcher = marker->Owner()->AddComponent<Watcher>();
    watcher->hand = hand;

    StepFrame(0.25f);
    // A reference to the node's own job, so the checks further down see the values of the later
    // steps as well.
    const Reach& seen = node->job;
    EXPECT_EQ(seen.runs, 1);
    EXPECT_EQ(seen.rootMotions, 1);
    EXPECT_FLOAT_EQ(seen.seconds, 0.5f);
    EXPECT_EQ(seen.armSeen, Vector3(5, 0, 3));
    // The swung arm at (5, 0, 3) plus the hand's offset (0, 1, 0), from before the job moved the
    // hand.
    EXPECT_EQ(seen.handSeen, Vector3(5, 1, 3));
    EXPECT_EQ(seen.handScaleSeen, Vector3(1.0f));
    EXPECT_EQ(seen.markerSeen, Vector3(5, 5, 5));
    EXPECT_TRUE(seen.markerAlive);
    // The job put the hand at (5, 0, 3) + (0, 0, 1). The tolerance allows for rounding, as the
    // hand is below an arm that has been turned.
    EXPECT_LT(glm::distance(watcher->handInLateUpdate, Vector3(5, 0, 4)), 1e-5f);
    EXPECT_NEAR(arm->EulerAngles().y, 90.0f, 1e-3f);

    // A step by hand runs the job at once, on this thread.
    controller->Stop(*jobs);
    jobs->Step(0.1);
    EXPECT_EQ(seen.runs, 2);
    // The seconds given to Step arrive as they are; the controller's speed of 2 does not double
    // them.
    EXPECT_FLOAT_EQ(seen.seconds, 0.1f);
    EXPECT_LT(glm::distance(hand->Position(), seen.armSeen + Vector3(0, 0, 1)), 1e-5f);

    // A destroyed scene transform does not keep the job from running: IsValid turns false, and the
    // step as a whole logs a single message.
    DestroyNow(marker->Owner());
    jobs->Step(0.1);
    EXPECT_FALSE(seen.markerAlive);
    EXPECT_EQ(seen.runs, 3);
    EXPECT_EQ(log.Count("the transform of the scene handle has been destroyed"), 1);
}

/// Uses a handle of another controller's stream, or counts its runs.
struct Stray {
    void ProcessRootMotion(PoseStream&) {}
    void ProcessAnimation(PoseStream& stream) {
        ++runs;
        // A default handle has stream 0, so a Stray made without a handle only counts its runs.
        if (foreign.stream != 0) {
            stream.SetPosition(foreign, Vector3(9.0f));
        }
    }

    TransformStreamHandle foreign;
    int runs = 0;
};

TEST_F(PoseStreams, AWrongHandleIsAnErrorOfItsJobAlone) {
    // The marker is not below this controller, which is a different error from a null handle.
    // Binding the same transform twice gives the same index.
    EXPECT_THROW((void)controller->BindStreamTransform(marker), std::invalid_argument);
    EXPECT_THROW((void)controller->BindStreamTransform(nullptr), Base::NullError);
    EXPECT_THROW((void)controller->BindSceneTransform(nullptr), Base::NullError);
    EXPECT_EQ(controller->BindStreamTransform(hand).index, controller->BindStreamTransform(hand).index);

    const auto other = marker->Owner()->AddComponent<AnimationController>();
    // The handle is valid, but for the stream of the controller on the marker; the job that uses
    // it runs in the body's controller.
    const auto stray = std::make_shared<PoseJobNode<Stray>>(Stray{.foreign = other->BindStreamTransform(marker)});
    const auto counter = std::make_shared<PoseJobNode<Stray>>(Stray{});
    const auto mixer = std::make_shared<BlendNode>();
    // The failing job is the first input and the counter the second, so the counter's runs show
    // that the failure does not stop its neighbour.
    mixer->AddInput(stray);
    mixer->AddInput(counter);
    const auto graph = std::make_shared<PoseGraph>(controller);
    graph->root = mixer;
    controller->Run(graph);

    StepFrame(0.1f);
    StepFrame(0.1f);
    EXPECT_EQ(counter->job.runs, 2);
    // Still (5, 5, 5), not the job's 9s: the write was refused, with one message in each of the
    // two frames.
    EXPECT_EQ(marker->Position(), Vector3(5.0f));
    EXPECT_EQ(log.Count("not one of this pose stream's"), 2);
}

/// A chain of bones that winds about its first in a way that rounding would show.
struct Wind {
    void ProcessRootMotion(PoseStream&) {}
    void ProcessAnimation(PoseStream& stream) {
        Vector3 previous = stream.GetPosition(bones[0]);
        for (std::size_t i = 1; i < bones.size(); ++i) {
            // The phase is carried from bone to bone and from frame to frame, so a difference in a
            // single bit would spread to everything computed after it.
            phase = std::fmod(phase * 1.37f + stream.DeltaTime() * static_cast<float>(i), 6.2831853f);
            const Vector3 next = previous + Vector3(std::sin(phase), 0.5f, std::cos(phase)) / static_cast<float>(i);
            stream.SetPosition(bones[i], next);
            // The y of `next` starts from 0 and grows with each bone, so the vector has a y of at
            // least 1.5 and its length is never zero when it is normalised.
            stream.SetRotation(bones[i], glm::angleAxis(phase, glm::normalize(next + Vector3(0, 1, 0))));
            previous = next;
        }
    }

    std::array<TransformStreamHandle, 8> bones;
    float phase = 0.3f;
};

/// Every bone of 48 wound characters after 12 frames, bit for bit.
std::vector<std::uint32_t> WindCharacters(int workers) {
    Jobs::SetWorkerCount(workers);
    std::vector<Handle<SceneObject>> characters;
    std::vector<Handle<Transform>> bones;
    for (int character = 0; character < 48; ++character) {
        const auto root = characters.emplace_back(Create<SceneObject>("Character"));
        root->GetTransform()->SetPosition({static_cast<float>(character), 0, 0});
        const auto controller = root->AddComponent<AnimationController>();
        Wind wind;
        Handle<Transform> parent = root->GetTransform();
        for (TransformStreamHandle& bone : wind.bones) {
            const Handle<Transform> child = Create<SceneObject>("Bone")->GetTransform();
            child->SetParent(parent, false);
            // Binding comes after SetParent, since a transform outside the controller's hierarchy
            // is refused.
            bone = controller->BindStreamTransform(child);
            bones.push_back(parent = child);
        }
        // Gives each character a movement of its own: the first starts at 0.3 and the last at 0.3
        // + 0.47 = 0.77.
        wind.phase += static_cast<float>(character) * 0.01f;
        const auto graph = std::make_shared<PoseGraph>(controller);
        // The node is made once the handles and the phase are filled in, since `wind` is a local
        // of this one pass.
        graph->root = std::make_shared<PoseJobNode<Wind>>(wind);
        controller->Run(graph);
    }
    for (int frame = 0; frame < 12; ++frame) {
        StepFrame(0.03f + static_cast<float>(frame) * 0.001f);
    }
    std::vector<std::uint32_t> bits;
    for (const Handle<Transform> bone : bones) {
        const Vector3 position = bone->Position();
        const Quaternion rotation = bone->Rotation();
        for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) {
            // Comparing bits is stricter than comparing floats: it tells 0.0 from -0.0. The result
            // has 48 * 8 * 7 = 2688 entries.
            bits.push_back(std::bit_cast<std::uint32_t>(value));
        }
    }
    for (const Handle<SceneObject> character : characters) {
        // The second call then starts without the characters of the first.
        DestroyNow(character);
    }
    return bits;
}

TEST_F(PoseStreams, OneWorkerAndAllWorkersPoseTheBonesAlike) {
    const std::vector<std::uint32_t> alone = WindCharacters(1);
    // hardware_concurrency may return 0 when the number is not known, so at least four workers are
    // asked for.
    const std::vector<std::uint32_t> together =
        WindCharacters(std::max(4, static_cast<int>(std::thread::hardware_concurrency())));
    EXPECT_EQ(alone, together);
}

}  // namespace
}  // namespace Engine
