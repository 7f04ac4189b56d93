// A frame of 1,000 characters of 30 bones, each blending two clips, against a frame of 100.
#include "bench/harness.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/pose_graph.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "support/allocation_counter.h"

namespace {

using namespace Engine;

constexpr int kLimbs = 5;
constexpr int kBonesPerLimb = 6;
constexpr int kKeys = 30;

Handle<SceneObject> AddChild(SceneObject& parent, std::string name) {
    const auto child = Create<SceneObject>(std::move(name));
    child->GetTransform()->SetParent(parent.GetTransform());
    return child;
}

/// Turns and moves every bone.
Handle<MotionClip> MakeClip(Vector3 axis) {
    std::vector<Track> tracks;
    for (int limb = 0; limb < kLimbs; ++limb) {
        std::string path = std::to_string(limb);
        // The path grows with the bone: limb 2 gives "2", "2/Bone", "2/Bone/Bone" and so on. These
        // must match the names and nesting that AddCharacter builds, or the tracks would find no
        // bones. 5 limbs of 6 bones with two tracks each make 60 tracks.
        for (int bone = 0; bone < kBonesPerLimb; ++bone, path += "/Bone") {
            Track turn{{path, ChannelKind::Rotation}};
            Track move{{path, ChannelKind::Position}};
            // Includes the last key, so there are 31 keys at times from 0 to 1. The last repeats
            // the first, a full turn of the sine later, so the loop closes without a jump.
            for (int key = 0; key <= kKeys; ++key) {
                // The bone's number shifts the phase, so bones along a limb differ: at key 0, bone
                // 0 has a swing of 0 and bone 3 has sin(36 degrees), about 0.59.
                const float swing = std::sin(static_cast<float>(key + bone) * 2.0f * kPi / kKeys);
                turn.times.push_back(static_cast<float>(key) / kKeys);
                turn.values.push_back(Pack(AngleAxis(40.0f * swing, axis)));
                move.values.emplace_back(axis * swing, 0.0f);
            }
            move.times = turn.times;
            // Copies both tracks, so it has to follow the copying of the times into `move`.
            tracks.insert(tracks.end(), {turn, move});
        }
    }
    const auto clip = Create<MotionClip>(std::move(tracks));
    clip->looping = true;
    return clip;
}

// `time` is where the character starts in its clips. Differing times keep the crowd from sampling
// the same pose at once.
void AddCharacter(SceneObject& crowd, const std::array<Handle<MotionClip>, 2>& clips, double time) {
    const Handle<SceneObject> character = AddChild(crowd, "Character");
    for (int limb = 0; limb < kLimbs; ++limb) {
        // The first bone of a limb is named by its number and the rest hang below it in a single
        // line, each the child of the one before.
        Handle<SceneObject> bone = AddChild(*character, std::to_string(limb));
        for (int more = 1; more < kBonesPerLimb; ++more) {
            bone = AddChild(*bone, "Bone");
        }
    }
    const auto blend = std::make_shared<BlendNode>();
    for (const Handle<MotionClip> clip : clips) {
        blend->AddInput(std::make_shared<ClipNode>(clip), 0.5f);
    }
    blend->SetTime(time);
    const auto controller = character->AddComponent<AnimationController>();
    const auto graph = std::make_shared<PoseGraph>(controller);
    graph->root = blend;
    controller->Run(graph);
}

}  // namespace

int main() {
    const std::array clips{MakeClip(kRight), MakeClip(kForward)};
    const auto makeCrowd = [&](int size) {
        const auto crowd = Create<SceneObject>("Crowd");
        for (int i = 0; i < size; ++i) {
            AddCharacter(*crowd, clips, i * 0.137);
        }
        return crowd;
    };
    // These 100 are never switched off, so they are part of both frames; the 900 below make up the
    // thousand.
    makeCrowd(100);
    const Handle<SceneObject> others = makeCrowd(900);

    const auto frameWith = [&](bool everyone) {
        return [=](benchmark::State& state) {
            // True only when the other side ran last. The switch and one frame after it go
            // untimed, so the cost of waking or resting 900 characters stays out of the figure.
            if (others->IsActiveSelf() != everyone) {
                state.PauseTiming();
                others->SetActive(everyone);
                StepFrame(1.0f / 60);
                state.ResumeTiming();
            }
            StepFrame(1.0f / 60);
        };
    };
    // A frame runs after the switch and before the counter exists, so only a settled frame is
    // counted.
    for (const bool everyone : {true, false}) {
        others->SetActive(everyone);
        StepFrame(1.0f / 60);
        const Testing::AllocationCounter allocations;
        StepFrame(1.0f / 60);
        Bench::Note("{} allocations in a steady frame of {}", allocations.Count(), everyone ? 1000 : 100);
    }
    // Ten times the characters should take about ten times as long if the cost grows in
    // proportion, so a ratio well above 10 shows that a character gets dearer in a larger crowd.
    return Bench::Compare("animation_scale", 10.5, frameWith(true), frameWith(false));
}
