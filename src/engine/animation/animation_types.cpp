/*
 * Describes the animation classes to the type registry: their names, fields, methods, events and
 * help texts. `RegisterAnimationTypes` calls one function for each group of types and then adds
 * the importers, whose documents are made of types declared by these functions. The names given as
 * strings are what documents and other users of reflection go by, so changing one breaks whatever
 * is written with it. The values in braces after a method are defaults for its last parameters.
 * `Names` and `DocMember` belong to the member declared just before them, so their place in a
 * chain matters.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_importers.h"
#include "engine/animation/director.h"
#include "engine/animation/pose_graph.h"
#include "engine/animation/skeleton.h"

namespace Engine {
namespace {

// These declarations also serve the importers: `ImportClip` reads a track's "interpolation" by the
// names of this enum, and a clip's "events" as a list of the record that follows it.
void RegisterAssets(Base::TypeRegistry& types) {
    types
        .Enum<Interpolation>(
            "Engine.Interpolation",
            {{"Step", Interpolation::Step}, {"Linear", Interpolation::Linear}, {"Cubic", Interpolation::Cubic}})
        .Doc("How an animation track runs between its keys.");
    types.Record<MotionEvent>("Engine.MotionEvent")
        .Doc("A message that a clip sends to its object's components as it passes a time.")
        .Field("time", &MotionEvent::time)
        .Field("method", &MotionEvent::method)
        .Field("argument", &MotionEvent::argument);
    // No constructor is declared, because a clip gets its tracks and length when `ImportClip`
    // creates it. The length can be read but not set, while looping and events stay open to
    // change.
    types.Class<MotionClip, EngineObject>("Engine.MotionClip")
        .Doc("An animation asset: tracks and events over a stretch of time.")
        .ReadOnly("length", &MotionClip::Length)
        .Field("looping", &MotionClip::looping)
        .Field("events", &MotionClip::events);
    // A mask starts out empty and is filled through its two fields, so it needs the constructor
    // without arguments.
    types.Class<BoneMask, EngineObject>("Engine.BoneMask")
        .Doc("An asset that names the part of a body that an animation layer may move.")
        .Constructor<>()
        .Field("include", &BoneMask::include)
        .Field("exclude", &BoneMask::exclude);
    // `Hash` gives the number that `PlayHash` takes and that `StateProgress` reports, so a state
    // can be compared or entered without its name.
    types.Class<StateChart, EngineObject>("Engine.StateChart")
        .Doc("An asset: the states that an animation controller moves through, and when.")
        .Static("Hash", &StateHash);
    // A chart run makes its own copy of each behaviour, by creating its class through reflection
    // and copying its stored fields. A derived behaviour must therefore be possible to create that
    // way, and a setting that is not declared as a stored field does not reach the copy.
    types.Class<StateBehaviour>("Engine.StateBehaviour")
        .Doc("Code that runs with a state of a state chart; the base of such behaviours.");
}

// Each base stands before the classes that name it: `PoseNode` first, and `MixerNode` before the
// blend and layer nodes.
void RegisterGraph(Base::TypeRegistry& types) {
    types.Class<PoseNode>("Engine.PoseNode")
        .Doc("A node of a pose graph; the base of clip, blend, layer and mixer nodes.")
        .Property("time", &PoseNode::Time, &PoseNode::SetTime)
        .Property("speed", &PoseNode::speed);
    types.Class<ClipNode, PoseNode>("Engine.ClipNode")
        .Doc("A pose node that plays one clip.")
        .Constructor<Handle<MotionClip>>()
        .Property("clip", &ClipNode::clip);
    // An input added without a weight gets the full 1. `AddInput` returns the input's index, which
    // `SetWeight` takes, so the index should be kept if the weight is to change. The class has no
    // constructor here; its two derived nodes have one.
    types.Class<MixerNode, PoseNode>("Engine.MixerNode")
        .Doc("A pose node with weighted inputs.")
        .Method("AddInput", &MixerNode::AddInput, {1.0})
        .Method("Weight", &MixerNode::Weight)
        .Method("SetWeight", &MixerNode::SetWeight);
    // A chart's layer fades with such a node: at a quarter of the fade the new state has weight
    // 0.25 and the old one 0.75.
    types.Class<BlendNode, MixerNode>("Engine.BlendNode")
        .Doc("A pose node that gives the weighted mean of its inputs.")
        .Constructor<>();
    // The order of the inputs matters here, since a later one lies over the earlier ones.
    // `SetAdditive` and `SetMask` work on one input, by the index that `AddInput` returned.
    types.Class<LayerNode, MixerNode>("Engine.LayerNode")
        .Doc("A pose node that lays each input over those before it.")
        .Constructor<>()
        .Method("SetAdditive", &LayerNode::SetAdditive)
        .Method("SetMask", &LayerNode::SetMask);
    // A graph belongs to the controller given at its construction. Calling `Step` moves it by
    // hand; giving it to the controller's `Run` has it stepped along with the chart instead, and
    // then the controller's speed applies to it.
    types.Class<PoseGraph>("Engine.PoseGraph")
        .Doc("A tree of pose nodes that poses one controller's objects.")
        .Constructor<Handle<AnimationController>, std::string>({""})
        .Property("name", &PoseGraph::name)
        .Property("root", &PoseGraph::root)
        .Method("Step", &PoseGraph::Step);
}

void RegisterController(Base::TypeRegistry& types) {
    using Controller = AnimationController;
    // `fraction` is the time divided by the clip's length, so 0.5 seconds into a clip of 2 seconds
    // is 0.25. A state without a clip counts as one second long.
    types.Record<StateProgress>("Engine.StateProgress")
        .Doc("How far one layer of an animation controller has come in its state.")
        .Field("layer", &StateProgress::layer)
        .Field("hash", &StateProgress::hash)
        .Field("time", &StateProgress::time)
        .Field("fraction", &StateProgress::fraction);
    // The chart is set through `SetChart` rather than by writing a member, because a new chart has
    // to be started. Of the defaults, `Play` with a name alone enters the state from its start on
    // all layers that have it, whereas `FadeTo` still needs its seconds, and `Seek`, `StateName`
    // and `Progress` mean layer 0.
    types.Class<Controller, Component>("Engine.AnimationController")
        .Doc("Poses its object's hierarchy by a state chart, and raises the chart's events and state changes.")
        .Field("chart", &Controller::Chart, &Controller::SetChart)
        .Field("speed", &Controller::speed)
        .Event("onEvent", &Controller::onEvent)
        .Event("onStateEnter", &Controller::onStateEnter)
        .Event("onStateExit", &Controller::onStateExit)
        .Method("Play", &Controller::Play, {Controller::kAllLayers, 0.0})
        .Method("PlayHash", &Controller::PlayHash, {Controller::kAllLayers, 0.0})
        .Method("FadeTo", &Controller::FadeTo, {Controller::kAllLayers})
        .Method("Seek", &Controller::Seek, {0})
        .Method("StateName", &Controller::StateName, {0})
        .Method("Progress", &Controller::Progress, {0})
        .Method("SetLayerWeight", &Controller::SetLayerWeight)
        .Method("GetNumber", &Controller::GetNumber)
        .Method("SetNumber", &Controller::SetNumber)
        .Method("GetFlag", &Controller::GetFlag)
        .Method("SetFlag", &Controller::SetFlag, {true})
        .Method("Run", &Controller::Run)
        .Method("Stop", &Controller::Stop)
        .Method("Step", &Controller::Step);
}

// Lets a reference be written as a bare text: "Door" becomes a reference with the name "Door". For
// a value of another kind it gives nothing, which declines the conversion.
std::optional<ExposedReference> ReferenceFromName(const Base::Value& value) {
    return value.GetKind() == Base::Value::Kind::Text ? std::optional(ExposedReference{value.AsText()}) : std::nullopt;
}

void RegisterTimeline(Base::TypeRegistry& types) {
    types.Record<ExposedReference>("Engine.ExposedReference")
        .Doc("A name in a timeline's clip that its director binds to an object of the scene; a text stands for one.")
        .ConvertsFrom<&ReferenceFromName>()
        .Field("name", &ExposedReference::name);
    types.Class<ClipAsset>("Engine.ClipAsset")
        .Doc("The settings of one clip of a timeline; the base of the kinds of clip, which make its behaviours.");
    types.Class<ClipBehaviour>("Engine.ClipBehaviour")
        .Doc("Code that a timeline's clip runs while a director plays it; the base of such behaviours.");
    // The timeline importer's document is a list of these records, so their field names are also
    // the keys of a clip in a timeline's file.
    types.Record<Timeline::Clip>("Engine.Timeline.Clip")
        .Doc("One clip of a timeline: when it starts, how long it lasts, and its settings.")
        .Field("start", &Timeline::Clip::start)
        .Field("duration", &Timeline::Clip::duration)
        .Field("asset", &Timeline::Clip::asset);
    // Both members are read-only, as a timeline receives its clips when it is created.
    types.Class<Timeline, EngineObject>("Engine.Timeline")
        .Doc("An asset: clips laid out in time, which a director plays.")
        .ReadOnly("duration", &Timeline::Duration)
        .ReadOnly("clips", &Timeline::Clips);

    // The two enums come before the director, whose `wrap` and `state` members use them.
    types.Enum<Director::Wrap>("Engine.Director.Wrap", {{"Hold", Director::Wrap::Hold}, {"None", Director::Wrap::None}})
        .Doc("What a director does at its timeline's end: hold the last moment, or stop.");
    types
        .Enum<Director::State>("Engine.Director.State", {{"Stopped", Director::State::Stopped},
                                                         {"Playing", Director::State::Playing},
                                                         {"Paused", Director::State::Paused}})
        .Doc("Whether a director plays, holds its time, or has no graph.");
    // What is set up beforehand is declared as fields: the timeline, how it starts and ends, and
    // its references. What belongs to playing, such as the time, the state and the root speed, is
    // declared as properties or as read-only.
    types.Class<Director, Component>("Engine.Director")
        .Doc("Plays a timeline on its object, calls its clips' behaviours, and binds its exposed references.")
        .Field("timeline", &Director::GetTimeline, &Director::SetTimeline)
        .DocMember("Setting another one stops the graph of the old.")
        .Field("playOnAwake", &Director::playOnAwake)
        .DocMember("Plays when the director starts, in the frame after it is made.")
        .Field("wrap", &Director::wrap)
        .Field("references", &Director::references)
        .DocMember("The objects that the timeline's exposed references name.")
        .Property("time", &Director::Time, &Director::SetTime)
        .DocMember("Seconds of the timeline; the next step moves on from a time that is set.")
        .ReadOnly("state", &Director::GetState)
        .ReadOnly("duration", &Director::Duration)
        .ReadOnly("graphValid", &Director::IsGraphValid)
        .DocMember("Whether there is a graph: from Play until Stop.")
        .Property("rootSpeed", &Director::RootSpeed, &Director::SetRootSpeed)
        .DocMember("How fast the graph's time runs; 0 holds it without pausing the clips. An error without a graph.")
        .Method("Play", &Director::Play)
        .DocMember("Builds the graph and plays the clips at the present time; resumes when paused.")
        .Method("Pause", &Director::Pause)
        .Method("Resume", &Director::Resume)
        .DocMember("Plays again the clips that the time stands in.")
        .Method("Stop", &Director::Stop)
        .DocMember("Drops the graph and goes back to the start.")
        .Method("SetReference", &Director::SetReference)
        .Names({"name", "object"})
        .DocMember("Binds a name for the next build of the graph; nil unbinds it.")
        .Method("GetReference", &Director::GetReference)
        .Names({"name"});
}

void RegisterSkeletons(Base::TypeRegistry& types) {
    types.Record<SkeletonAtlas::Region>("Engine.SkeletonAtlas.Region")
        .Doc("A picture of a 2D skeleton's part: a rectangle of one atlas page, and its size in the skeleton's units.")
        .Field("name", &SkeletonAtlas::Region::name)
        .Field("page", &SkeletonAtlas::Region::page)
        .Field("uv", &SkeletonAtlas::Region::uv)
        .Field("size", &SkeletonAtlas::Region::size);
    types.Class<SkeletonAtlas, EngineObject>("Engine.SkeletonAtlas")
        .Doc("The pages of a 2D skeleton's pictures, each a material with its texture as \"_MainTex\", and their "
             "regions.")
        .Constructor<>()
        .Field("materials", &SkeletonAtlas::materials)
        .Field("regions", &SkeletonAtlas::regions);
    // Because a parent stands before its children, one pass from the front always finds the parent
    // already placed. For a root, an arm and a hand the parents are -1, 0 and 1.
    types.Record<SkeletonData::Bone>("Engine.SkeletonData.Bone")
        .Doc("A bone of a 2D skeleton in its setup pose: a parent that comes before it (or -1), place, turn in degrees "
             "anticlockwise, and scale.")
        .Field("name", &SkeletonData::Bone::name)
        .Field("parent", &SkeletonData::Bone::parent)
        .Field("position", &SkeletonData::Bone::position)
        .Field("rotation", &SkeletonData::Bone::rotation)
        .Field("scale", &SkeletonData::Bone::scale);
    types.Record<SkeletonData::Slot>("Engine.SkeletonData.Slot")
        .Doc("What a bone shows: a region of the skeleton's atlases, tinted.")
        .Field("name", &SkeletonData::Slot::name)
        .Field("bone", &SkeletonData::Slot::bone)
        .Field("region", &SkeletonData::Slot::region)
        .Field("color", &SkeletonData::Slot::color);
    // `Validate` is open to callers because the bones and slots are plain fields that can be
    // filled by hand, with indices and names that have to fit each other.
    types.Class<SkeletonData, EngineObject>("Engine.SkeletonData")
        .Doc("A 2D skeleton: its bones, the slots drawn on them in order, and the atlases they draw from.")
        .Constructor<>()
        .Field("bones", &SkeletonData::bones)
        .Field("slots", &SkeletonData::slots)
        .Field("atlasAssets", &SkeletonData::atlasAssets)
        .Method("Validate", &SkeletonData::Validate);
    types.Class<SkeletonMesh, Component>("Engine.SkeletonMesh")
        .Doc("A 2D skeleton drawn by the mesh renderer beside it, built again every frame, with one material for "
             "each atlas page.")
        .StaticProperty("all", &SkeletonMesh::All)
        .Field("data", &SkeletonMesh::GetData, &SkeletonMesh::SetData)
        .Method("SetBone",
                [](SkeletonMesh& self, std::string_view name, Vector2 position, float rotation) {
                    // The bone is taken by reference, so the two assignments below change the pose
                    // itself. Its scale and parent stay as they are.
                    SkeletonData::Bone& bone = self.Pose().BoneNamed(name);
                    bone.position = position;
                    bone.rotation = rotation;
                })
        .Names({"name", "position", "rotation"})
        .DocMember("Moves and turns a bone of the pose; the next rebuild shows it.")
        .Method("Rebuild", &SkeletonMesh::Rebuild)
        .Event("onRebuilt", &SkeletonMesh::onRebuilt)
        .DocMember("Raised after each rebuild of the mesh and the renderer's materials.");
}

}  // namespace

void RegisterAnimationTypes(Base::TypeRegistry& types) {
    RegisterSkeletons(types);
    RegisterAssets(types);
    RegisterGraph(types);
    RegisterController(types);
    RegisterTimeline(types);
    // Comes last so that the types named by the documents, such as masks, behaviours and timeline
    // clips, are declared by then. The importers put their own document types into
    // `Base::Types()`, not into the parameter.
    AddAnimationImporters();
}

}  // namespace Engine
