#include "engine/animation/animation_types.h"

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_importers.h"
#include "engine/animation/pose_graph.h"

namespace Engine {
namespace {

void RegisterAssets(Base::TypeRegistry& types) {
    types.Enum<Interpolation>(
        "Engine.Interpolation",
        {{"Step", Interpolation::Step}, {"Linear", Interpolation::Linear}, {"Cubic", Interpolation::Cubic}});
    types.Record<MotionEvent>("Engine.MotionEvent")
        .Field("time", &MotionEvent::time)
        .Field("method", &MotionEvent::method)
        .Field("argument", &MotionEvent::argument);
    types.Class<MotionClip, EngineObject>("Engine.MotionClip")
        .ReadOnly("length", &MotionClip::Length)
        .Field("looping", &MotionClip::looping)
        .Field("events", &MotionClip::events);
    types.Class<BoneMask, EngineObject>("Engine.BoneMask")
        .Constructor<>()
        .Field("include", &BoneMask::include)
        .Field("exclude", &BoneMask::exclude);
    types.Class<StateChart, EngineObject>("Engine.StateChart").Static("Hash", &StateHash);
    types.Class<StateBehaviour>("Engine.StateBehaviour");
}

void RegisterGraph(Base::TypeRegistry& types) {
    types.Class<PoseNode>("Engine.PoseNode")
        .Property("time", &PoseNode::Time, &PoseNode::SetTime)
        .Property("speed", &PoseNode::speed);
    types.Class<ClipNode, PoseNode>("Engine.ClipNode")
        .Constructor<Handle<MotionClip>>()
        .Property("clip", &ClipNode::clip);
    types.Class<MixerNode, PoseNode>("Engine.MixerNode")
        .Method("AddInput", &MixerNode::AddInput, {1.0})
        .Method("Weight", &MixerNode::Weight)
        .Method("SetWeight", &MixerNode::SetWeight);
    types.Class<BlendNode, MixerNode>("Engine.BlendNode").Constructor<>();
    types.Class<LayerNode, MixerNode>("Engine.LayerNode")
        .Constructor<>()
        .Method("SetAdditive", &LayerNode::SetAdditive)
        .Method("SetMask", &LayerNode::SetMask);
    types.Class<PoseGraph>("Engine.PoseGraph")
        .Constructor<Handle<AnimationController>, std::string>({""})
        .Property("name", &PoseGraph::name)
        .Property("root", &PoseGraph::root)
        .Method("Step", &PoseGraph::Step);
}

void RegisterController(Base::TypeRegistry& types) {
    using Controller = AnimationController;
    types.Record<StateProgress>("Engine.StateProgress")
        .Field("layer", &StateProgress::layer)
        .Field("hash", &StateProgress::hash)
        .Field("time", &StateProgress::time)
        .Field("fraction", &StateProgress::fraction);
    types.Class<Controller, Component>("Engine.AnimationController")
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

}  // namespace

void RegisterAnimationTypes(Base::TypeRegistry& types) {
    RegisterAssets(types);
    RegisterGraph(types);
    RegisterController(types);
    AddAnimationImporters();
}

}  // namespace Engine
