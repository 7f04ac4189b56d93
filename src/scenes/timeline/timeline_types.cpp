/*
 * Describes the timeline clips to scripts in three groups: signals, animator parameters and the
 * end of a hero's show-case. Each group binds an asset, which holds the settings, and the
 * behaviour that plays them, with matching field names on both. The behaviour holds copies, so a
 * script that edits an asset affects behaviours created afterwards, while one that edits a
 * behaviour affects that one alone. `RegisterTimelineTypes` runs the three helpers on one
 * registry.
 */
#include "scenes/timeline/timeline_types.h"

#include "base/type_registry.h"
#include "scenes/timeline/custom_clips.h"

namespace Gameplay::TimelineCustom {
namespace {

using Engine::ClipAsset;
using Engine::ClipBehaviour;

// The enum's C++ values start at 1, so scripts should go by the names `None` and `Pause` rather
// than count from 0.
void RegisterSignal(Base::TypeRegistry& types) {
    types
        .Enum<SignalType>("Gameplay.TimelineCustom.SignalType",
                          {{"None", SignalType::None}, {"Pause", SignalType::Pause}})
        .Doc("What a signal clip does besides sending its event: nothing more, or pause its director.");
    // Bound as a type of its own so that `SignalBehavior` can name it as its base and share
    // `onEnter`. Writing that field changes which turn comes next: set to false inside the clip,
    // the next play callback enters again.
    types.Class<PlayableBehaviorBase, ClipBehaviour>("Gameplay.TimelineCustom.PlayableBehaviorBase")
        .Doc("A clip behaviour whose play callbacks take turns entering and leaving the clip, so that a director "
             "resuming inside it does not enter it twice.")
        .Field("onEnter", &PlayableBehaviorBase::onEnter)
        .DocMember("Whether the last play callback entered the clip.");
    types.Class<SingleAsset, ClipAsset>("Gameplay.TimelineCustom.SingleAsset")
        .Doc("A timeline clip that sends a game event to the scripts, and with Pause holds its director until they "
             "resume it.")
        .Field("curType", &SingleAsset::curType)
        .Field("msgName", &SingleAsset::msgName)
        .Field("msgParam", &SingleAsset::msgParam)
        .DocMember("The event's one argument.");
    // A behaviour made by `SingleAsset` starts with that asset's three values; `onEnter` starts
    // out false.
    types.Class<SignalBehavior, PlayableBehaviorBase>("Gameplay.TimelineCustom.SignalBehavior")
        .Doc("What a signal clip runs: as it enters, the pause if it asks for one, then the event.")
        .Field("curType", &SignalBehavior::curType)
        .Field("msgName", &SignalBehavior::msgName)
        .Field("msgParam", &SignalBehavior::msgParam);
}

void RegisterAnimatorParameters(Base::TypeRegistry& types) {
    types
        .Enum<AniPlayType>("Gameplay.TimelineCustom.AniPlayType",
                           {{"ParamPlay", AniPlayType::ParamPlay}, {"StatePlay", AniPlayType::StatePlay}})
        .Doc("How an animation-parameter clip means to drive its controller; carried, but nothing reads it.");
    using Asset = AniStateCtrlAsset;
    // `animator` has the same name on both classes but not the same type: here it is a reference
    // still to be resolved, on the behaviour it is the handle that the director found for it.
    types.Class<Asset, ClipAsset>("Gameplay.TimelineCustom.AniStateCtrlAsset")
        .Doc("A timeline clip that sets up to two boolean parameters of an animation controller as it starts.")
        .Field("curPlayType", &Asset::curPlayType)
        .Field("animator", &Asset::animator)
        .DocMember("The name that the director binds to the controller.")
        .Field("targetParam1", &Asset::targetParam1)
        .Field("targetParamValue1", &Asset::targetParamValue1)
        .Field("targetParam2", &Asset::targetParam2)
        .Field("targetParamValue2", &Asset::targetParamValue2);
    using Behaviour = AniStateCtrlBehavior;
    types.Class<Behaviour, ClipBehaviour>("Gameplay.TimelineCustom.AniStateCtrlBehavior")
        .Doc("What an animation-parameter clip runs: the parameters whose names are not empty, each time it starts.")
        .Field("curPlayType", &Behaviour::curPlayType)
        .Field("animator", &Behaviour::animator)
        .Field("targetParam1", &Behaviour::targetParam1)
        .Field("targetParamValue1", &Behaviour::targetParamValue1)
        .Field("targetParam2", &Behaviour::targetParam2)
        .Field("targetParamValue2", &Behaviour::targetParamValue2);
}

// These two classes belong to `Gameplay::Character`, and their script names say so, although they
// are registered from `TimelineCustom`. The short `Character::` works because lookup goes on into
// the enclosing `Gameplay`.
void RegisterShowEnd(Base::TypeRegistry& types) {
    using Asset = Character::HeroShowEndAsset;
    // For example, raising `photostudioLerpSpeed` from 0.02 to 0.05 here leaves a behaviour that
    // already exists at 0.02. The speed counts only when `changePhotostudioLerpSpeed` is true.
    types.Class<Asset, ClipAsset>("Gameplay.Character.HeroShowEndAsset")
        .Doc("A timeline clip that tells the scripts a hero's show-case has ended, and may change how fast the "
             "photostudio follows its profile until the timeline stops.")
        .Field("changePhotostudioLerpSpeed", &Asset::changePhotostudioLerpSpeed)
        .Field("photostudioLerpSpeed", &Asset::photostudioLerpSpeed);
    using Behaviour = Character::HeroShowEndBehavior;
    types.Class<Behaviour, ClipBehaviour>("Gameplay.Character.HeroShowEndBehavior")
        .Doc("What a show-end clip runs: \"HERO_SHOW_TIMELINE_END\" each time it starts, and the photostudio's "
             "default speed once the graph stops.")
        .Field("changePhotostudioLerpSpeed", &Behaviour::changePhotostudioLerpSpeed)
        .Field("photostudioLerpSpeed", &Behaviour::photostudioLerpSpeed);
}

}  // namespace

void RegisterTimelineTypes(Base::TypeRegistry& types) {
    RegisterSignal(types);
    RegisterAnimatorParameters(types);
    RegisterShowEnd(types);
}

}  // namespace Gameplay::TimelineCustom
