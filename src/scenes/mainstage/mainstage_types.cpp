/*
 * Makes the story screen's components and the hero cut-scene player available to scripts through a
 * type registry. Two local functions build chains of calls on the registry they are given, and the
 * one public function runs both. Each chain binds a script name to a C++ member pointer, so the
 * compiler checks the member but not the text of the name. Nothing is kept here: whatever is
 * registered lives in the registry passed in.
 */
#include "scenes/mainstage/mainstage_types.h"

#include "base/type_registry.h"
#include "scenes/mainstage/main_stage.h"

namespace Gameplay::MainStage {
namespace {

using Engine::Component;

// Registers the four classes around the book, each with `Component` as its base. The quoted names
// are what scripts look up, so renaming a C++ member leaves scripts working, while changing a
// string breaks the scripts that use it.
void RegisterBook(Base::TypeRegistry& types) {
    using Self = ChapterPlayer;
    // In these chains `Names` and `DocMember` carry no member name of their own: they describe the
    // member registered just before them. A new member therefore goes in front of a `Field` or
    // `Method` call, not between a member and its notes.
    types.Class<Self, Component>("Gameplay.MainStage.ChapterPlayer")
        .Doc("Draws the current chapter through its camera into a 1024 x 512 texture of its own, which it gives back "
             "when disabled.")
        .Field("cam", &Self::cam)
        .Field("canvas", &Self::canvas)
        .DocMember("Put behind the rest of the interface on the first frame.")
        .Field("animator", &Self::animator)
        .Method("GetRT", &Self::GetRT)
        .DocMember("The chapter's picture, borrowed while there is none; the camera draws into it.")
        .Static("PauseDirector", &Self::PauseDirector)
        .Names({"director"})
        .DocMember("Holds a playing timeline where it stands, without stopping it.");
    // `MAIN_TEX_ID` is exposed through a lambda, because in C++ it is a function that returns an
    // identifier object; scripts get the plain number, fetched when the lambda runs.
    types.Class<MainStageBook, Component>("Gameplay.MainStage.MainStageBook")
        .Doc("The story screen's book, whose cover material shows the chapter's picture.")
        .Field("coverLRenderer", &MainStageBook::coverLRenderer)
        .Field("mainUI", &MainStageBook::mainUI)
        .Field("leftUI", &MainStageBook::leftUI)
        .Field("rightUI", &MainStageBook::rightUI)
        .Field("_coverMaterial", &MainStageBook::_coverMaterial)
        .DocMember("The cover renderer's shared material, unless one is set.")
        .StaticProperty("MAIN_TEX_ID", [] { return MainStageBook::MAIN_TEX_ID().Number(); })
        .Method("CheckMaterial", &MainStageBook::CheckMaterial)
        .Method("SetCoverTexture", &MainStageBook::SetCoverTexture)
        .Names({"tex"})
        .DocMember("Sets \"_MainTex\" of the shared cover material, which every renderer that uses it shows.");
    types.Class<MainStageRoot, Component>("Gameplay.MainStage.MainStageRoot")
        .Doc("The story screen's root, made from a template and destroyed by the scripts; while enabled, the book's "
             "cover shows the chapter.")
        .Field("book", &MainStageRoot::book)
        .Field("player", &MainStageRoot::player)
        .Static("CreateMainStageRoot", &MainStageRoot::CreateMainStageRoot)
        .Names({"path"})
        .DocMember("A placed copy of the template at `path`, or nil with the reference given back.")
        .Static("DestroyMainStageRoot", &MainStageRoot::DestroyMainStageRoot)
        .Names({"path", "mainStageRoot"})
        .DocMember("Destroys the root's object at once, and gives back one reference of `path`.");
    types.Class<Chapter, Component>("Gameplay.MainStage.Chapter").Doc("Marks a chapter's object; it does nothing.");
}

// Registers the cut-scene player. The camera and the director each appear twice, as a field under
// the underscored name and as a read-only entry without it, so both spellings have to stay while
// scripts use them.
void RegisterHeroPlayer(Base::TypeRegistry& types) {
    using Self = HeroPlayer;
    types.Class<Self, Component>("Gameplay.MainStage.HeroPlayer")
        .Doc("Plays a hero's cut-scene with its object's director from the start of a numbered stage, and switches "
             "the rig camera that films it.")
        .Field("_virtual_camera", &Self::_virtual_camera)
        .ReadOnly("VirtualCamera", &Self::VirtualCamera)
        .Field("_playable_director", &Self::_playable_director)
        .ReadOnly("Playable", &Self::Playable)
        .Field("oriTimeList", &Self::oriTimeList)
        .DocMember("Each stage's start as authored: the director time that PlayInStage goes to.")
        .Field("adapterOriTimeList", &Self::adapterOriTimeList)
        .DocMember("Each start read as seconds and sixtieths after the point (2.30 is 2.5), for the scripts.")
        .Field("_audioSources", &Self::_audioSources)
        .Field("_audioSourceVolumes", &Self::_audioSourceVolumes)
        .Method("AdapterTimeRange", &Self::AdapterTimeRange)
        .DocMember("Appends each stage start, read as seconds and sixtieths, to adapterOriTimeList.")
        .Method("InitAllAudioSource", &Self::InitAllAudioSource)
        .Method("SetAllAudioSourcesDefaultVolume", &Self::SetAllAudioSourcesDefaultVolume)
        .DocMember("Each sound source at its given volume times the \"Voice\" scale (\"vox\" in its object's name) "
                   "or the \"Effect\" scale.")
        .Method("PlayInStage", &Self::PlayInStage)
        .Names({"stage"})
        .DocMember("Plays from the start of a stage, counted from 0, as oriTimeList has it; another number is logged "
                   "as an error.")
        .Method("SetCameraEnable", &Self::SetCameraEnable)
        .Names({"active"})
        .Method("StopPlayable", &Self::StopPlayable);
}

}  // namespace

// Calls both groups on the same registry; a new group of types needs its own call here, since the
// functions above are local to this source and nothing else can reach them.
void RegisterMainStageTypes(Base::TypeRegistry& types) {
    RegisterBook(types);
    RegisterHeroPlayer(types);
}

}  // namespace Gameplay::MainStage
