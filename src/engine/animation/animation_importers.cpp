/*
 * Reads the documents of animation assets and creates engine objects from them. Clips are read by
 * hand, track by track, while charts and timelines are filled by reflection into document structs,
 * whose contents then go to the asset. That reflection needs the declarations of the document
 * types, so `AddAnimationImporters` makes them before it adds the importers. A track that cannot
 * be animated, or a key of the wrong form, ends the import with a `FormatError`.
 */
#include "engine/animation/animation_importers.h"

#include "base/json_value.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "engine/animation/state_chart.h"
#include "engine/animation/timeline.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/importer.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Base::FormatError;
using Base::MemberOr;
using Base::Value;

// Without a "class", the names "position", "rotation" and "scale" mean the object's placement, and
// another name is a field of `SceneObject`. With a "class", even "position" is looked up as a
// field of that class.
Channel ReadChannel(const Value& track) {
    constexpr std::pair<std::string_view, ChannelKind> kPlacement[] = {
        {"position", ChannelKind::Position}, {"rotation", ChannelKind::Rotation}, {"scale", ChannelKind::Scale}};
    const auto path = MemberOr(track, "path", std::string());
    const auto name = MemberOr(track, "field", std::string());
    const bool ofComponent = !Base::Member(track, "class").IsNil();
    for (const auto& [placement, kind] : kPlacement) {
        if (!ofComponent && name == placement) {
            return {path, kind};
        }
    }
    const Base::TypeInfo& type = ofComponent ? ClassOf(track, Base::TypeOf<Component>()) : Base::TypeOf<SceneObject>();
    const Base::FieldInfo* field = type.FindField(name);
    // Animation has to write the field of an instance, so static fields and those without a setter
    // are refused. Unpacking a zero vector only probes whether the field's shape can be made from
    // a `Vector4` at all.
    if (!field || field->isStatic || !field->setter || Unpack(Vector4(0.0f), *field->shape).IsNil()) {
        throw FormatError(fmt::format("{} has no field '{}' that can be animated", type.name, name));
    }
    return {path, ChannelKind::Field, &type, field};
}

Track ReadTrack(const Value& source) {
    Base::CheckKeys(source, {"path", "class", "field", "interpolation", "keys"});
    Track track;
    track.channel = ReadChannel(source);
    // A flag has nothing between its two values, so its track steps unless the document says
    // otherwise. Placement channels have no field, hence the test before the shape is read.
    const bool isFlag = track.channel.field && track.channel.field->shape->kind == Base::Shape::Kind::Bool;
    track.interpolation = MemberOr(source, "interpolation", isFlag ? Interpolation::Step : Interpolation::Linear);
    track.inDegrees = track.channel.kind == ChannelKind::Rotation;
    // Times and values grow together, so the same index in both is one key: `[0.5, 2]` adds 0.5 to
    // the times and the packed 2 to the values.
    for (const Value::List& key : MemberOr(source, "keys", std::vector<Value::List>())) {
        if (key.size() != 2) {
            throw FormatError("a key is a time and a value");
        }
        track.times.push_back(Base::FromValue<float>(key[0]));
        track.values.push_back(Pack(key[1]));
    }
    // The document has no slopes, so a cubic track is flat at each key. There must be as many
    // slopes as keys.
    if (track.interpolation == Interpolation::Cubic) {
        track.inSlopes = track.outSlopes = std::vector(track.times.size(), Vector4(0.0f));
    }
    return track;
}

void ImportClip(AssetFile& file) {
    const Value document = file.Document();
    Base::CheckKeys(document, {"source", "tracks", "length", "looping", "events"});
    std::vector<Track> tracks;
    if (const auto reference = MemberOr(document, "source", std::string()); !reference.empty()) {
        tracks = Base::Require(file.Resolve<MotionClip>(reference), "The source").Tracks();
    }
    // The document's own tracks come after those of its source: three in the source and two here
    // make five.
    std::ranges::transform(MemberOr(document, "tracks", Value::List()), std::back_inserter(tracks), &ReadTrack);
    const auto clip = file.Create<MotionClip>(std::move(tracks), MemberOr(document, "length", 0.0f));
    // Looping and events come from this document alone; the source gives only its tracks.
    clip->looping = MemberOr(document, "looping", false);
    clip->events = MemberOr(document, "events", std::vector<MotionEvent>());
}

/// A chart as it is written.
struct ChartDocument final : Base::Object {
    std::vector<StateChart::Layer> layers;
    std::map<std::string, Value> parameters;
    std::vector<std::string> triggers;
};

void ImportChart(AssetFile& file) {
    const auto document = std::make_shared<ChartDocument>();
    file.SetFields(*document, file.Document());
    StateChart::Parameters parameters;
    for (const auto& [name, value] : document->parameters) {
        parameters[name].value = Pack(value).x;
    }
    // Indexing adds a parameter that is not there and keeps the value of one that is, so a name
    // listed under both "parameters" and "triggers" is a trigger with a start value.
    for (const std::string& name : document->triggers) {
        parameters[name].isTrigger = true;
    }
    file.Create<StateChart>(std::move(document->layers), std::move(parameters));
}

/// A timeline as it is written.
struct TimelineDocument final : Base::Object {
    std::vector<Timeline::Clip> clips;
};

void ImportTimeline(AssetFile& file) {
    const auto document = std::make_shared<TimelineDocument>();
    file.SetFields(*document, file.Document());
    file.Create<Timeline>(std::move(document->clips));
}

void DeclareChartFormat(Base::TypeRegistry& types) {
    using Chart = StateChart;
    types
        .Enum<Chart::Test>("Engine.StateChart.Test", {{"Equal", Chart::Test::Equal},
                                                      {"NotEqual", Chart::Test::NotEqual},
                                                      {"Less", Chart::Test::Less},
                                                      {"Greater", Chart::Test::Greater}})
        .Doc("How a condition compares a parameter with its value.");
    // The value goes through `Pack`, as the parameters' start values do, so both can be written in
    // the same form.
    types.Record<Chart::Condition>("Engine.StateChart.Condition")
        .Doc("One condition of a transition: a parameter, a test and a value.")
        .Field("parameter", &Chart::Condition::parameter)
        .Field("test", &Chart::Condition::test)
        .Field(
            "value", [](const Chart::Condition& self) { return Value(self.value); },
            [](Chart::Condition& self, const Value& value) { self.value = Pack(value).x; });
    // `after` is a fraction of the state's length, `duration` a fade in seconds. In a state of 2
    // seconds, an `after` of 0.75 holds the transition back until 1.5 seconds.
    types.Record<Chart::Transition>("Engine.StateChart.Transition")
        .Doc("A way from one state to another: its target, duration and conditions.")
        .Field("to", &Chart::Transition::to)
        .Field("duration", &Chart::Transition::duration)
        .Field("after", &Chart::Transition::after)
        .Field("when", &Chart::Transition::when);
    types.Record<Chart::State>("Engine.StateChart.State")
        .Doc("One state of a state chart: its clip or graph, speed and behaviours.")
        .Field("name", &Chart::State::name)
        .Field("clip", &Chart::State::clip)
        .Field("speed", &Chart::State::speed)
        .Field("transitions", &Chart::State::transitions)
        .Field("behaviours", &Chart::State::behaviours);
    types.Record<Chart::Layer>("Engine.StateChart.Layer")
        .Doc("One layer of a state chart: its states, transitions and mask.")
        .Field("weight", &Chart::Layer::weight)
        .Field("additive", &Chart::Layer::additive)
        .Field("mask", &Chart::Layer::mask)
        .Field("states", &Chart::Layer::states)
        .Field("transitions", &Chart::Layer::transitions);
    types.Class<ChartDocument>("Engine.StateChart.Document")
        .Doc("A state chart as its file has it: layers, parameters and triggers.")
        .Field("layers", &ChartDocument::layers)
        .Field("parameters", &ChartDocument::parameters)
        .Field("triggers", &ChartDocument::triggers);
}

// Only the outer document is declared here; `RegisterTimeline` declares the record of its clips.
void DeclareTimelineFormat(Base::TypeRegistry& types) {
    types.Class<TimelineDocument>("Engine.Timeline.Document")
        .Doc("A timeline as its file has it: its clips.")
        .Field("clips", &TimelineDocument::clips);
}

}  // namespace

void AddAnimationImporters() {
    DeclareChartFormat(Base::Types());
    DeclareTimelineFormat(Base::Types());
    // The second is what the game's asset path builders ask for.
    AddImporter<MotionClip>({".motion", ".anim"}, &ImportClip);
    AddImporter<StateChart>({".chart"}, &ImportChart);
    AddImporter<Timeline>({".timeline"}, &ImportTimeline);
    AddDataImporter<BoneMask>(".mask");
}

}  // namespace Engine
