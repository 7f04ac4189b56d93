/*
 * Describes the loading screen's three classes to the type registry, pairing a string name with a
 * pointer to each listed field or function. `RegisterLoadingScreenTypes` opens the entry for
 * `GameUpdater`, hands its builder to three helpers that add the fields by theme, and then adds
 * the static instance and the methods itself. The helpers return nothing, so the scheme relies on
 * copies of a builder adding to the same class entry. The other two classes are short enough to be
 * described in one chain each.
 */
#include "shell/loading_screen/loading_screen_types.h"

#include "base/type_registry.h"
#include "engine/audio/sound_source.h"
#include "shell/loading_screen/entry_update_scene_util.h"
#include "shell/loading_screen/game_updater.h"
#include "shell/loading_screen/loading_video.h"

namespace {

using Base::Select;

// The name and the pointer in each pair are independent. Renaming a member breaks the build here
// until the pointer is changed, but the string can stay, and with it the name under which the
// registry knows the field.
void RegisterDecoration(Base::TypeBuilder<GameUpdater> screen) {
    screen.Field("canvas", &GameUpdater::canvas)
        .Field("txt_debug", &GameUpdater::txt_debug)
        .Field("logo", &GameUpdater::logo)
        .Field("bgm", &GameUpdater::bgm)
        .Field("login_video", &GameUpdater::login_video)
        .Field("img_diban", &GameUpdater::img_diban)
        .Field("mask", &GameUpdater::mask)
        .Field("cnRoot", &GameUpdater::cnRoot)
        .Field("text_cn", &GameUpdater::text_cn)
        .Field("versionTxt", &GameUpdater::versionTxt)
        .Field("logo_ilvo", &GameUpdater::logo_ilvo)
        .Field("logo1_ilvo", &GameUpdater::logo1_ilvo)
        .Field("logo2_ilvo", &GameUpdater::logo2_ilvo)
        .Field("logo_cn", &GameUpdater::logo_cn)
        .Field("logo1_cn", &GameUpdater::logo1_cn)
        .Field("logo2_cn", &GameUpdater::logo2_cn);
}

void RegisterPanels(Base::TypeBuilder<GameUpdater> screen) {
    // Nothing checks that these lists are complete. A field added to `GameUpdater` compiles
    // without an entry here and is then simply absent from the registry.
    screen.Field("panel_start", &GameUpdater::panel_start)
        .Field("panel_go", &GameUpdater::panel_go)
        .Field("btn_go", &GameUpdater::btn_go)
        .Field("label_btn_go", &GameUpdater::label_btn_go)
        .Field("tips_network", &GameUpdater::tips_network)
        .Field("panel_update", &GameUpdater::panel_update)
        .Field("tips_update", &GameUpdater::tips_update)
        .Field("label_update_progress", &GameUpdater::label_update_progress)
        .Field("label_update_speed", &GameUpdater::label_update_speed)
        .Field("label_update_maxSize", &GameUpdater::label_update_maxSize)
        .Field("update_progress_bar_total", &GameUpdater::update_progress_bar_total)
        .Field("touchScreen", &GameUpdater::touchScreen)
        .Field("panel_loading", &GameUpdater::panel_loading)
        .Field("tips_loading", &GameUpdater::tips_loading)
        .Field("label_loading_progress", &GameUpdater::label_loading_progress)
        .Field("loading_progress_bar", &GameUpdater::loading_progress_bar);
}

// Like its two siblings, this is a free function that takes addresses of members, so a field
// listed here has to stay accessible from outside `GameUpdater`.
void RegisterDialog(Base::TypeBuilder<GameUpdater> screen) {
    screen.Field("dialogRoot", &GameUpdater::dialogRoot)
        .Field("dialogStyleOk", &GameUpdater::dialogStyleOk)
        .Field("dialogStyleYesNo", &GameUpdater::dialogStyleYesNo)
        .Field("dialogTitleGo", &GameUpdater::dialogTitleGo)
        .Field("dialogTitle", &GameUpdater::dialogTitle)
        .Field("dialogContent", &GameUpdater::dialogContent)
        .Field("dialogBtnOk", &GameUpdater::dialogBtnOk)
        .Field("dialogBtnYes", &GameUpdater::dialogBtnYes)
        .Field("dialogBtnNo", &GameUpdater::dialogBtnNo)
        .Field("dialogBtnYesIcon", &GameUpdater::dialogBtnYesIcon)
        .Field("dialogBtnNoIcon", &GameUpdater::dialogBtnNoIcon)
        .Field("dialogBtnYesLabel", &GameUpdater::dialogBtnYesLabel)
        .Field("dialogBtnNoLabel", &GameUpdater::dialogBtnNoLabel);
}

}  // namespace

void RegisterLoadingScreenTypes(Base::TypeRegistry& types) {
    // `Engine::Component` is given as the base class, as for `LoadingVideo` below. The builder is
    // kept in a variable because the helpers and the chain after them all continue the same entry.
    auto screen = types.Class<GameUpdater, Engine::Component>("GameUpdater")
                      .Doc("The loading screen: progress, texts, logo, music and video.");
    RegisterDecoration(screen);
    RegisterPanels(screen);
    RegisterDialog(screen);
    // `StaticField` is used because `instance` belongs to the class as a whole, whereas the fields
    // added by the helpers belong to each object.
    screen.StaticField("instance", &GameUpdater::instance)
        .Method("GetText", &GameUpdater::GetText)
        .Method("Begin", &GameUpdater::Begin)
        .Method("End", &GameUpdater::End)
        .Method("PlayLoadingVideo", &GameUpdater::PlayLoadingVideo)
        .Method("PlayVideo", &GameUpdater::PlayVideo)
        .Method("StopVideo", &GameUpdater::StopVideo)
        .Method("EnableRoot", &GameUpdater::EnableRoot)
        .Method("ShowDialogOk", &GameUpdater::ShowDialogOk)
        .Method("ShowDialogYesNo", &GameUpdater::ShowDialogYesNo)
        .Method("CloseDialog", &GameUpdater::CloseDialog)
        .Method("SetLabelContents",
                Select<void(float, float, const std::string&, bool)>(&GameUpdater::SetLabelContents))
        .Method("SetLabelContents", Select<void(const std::string&)>(&GameUpdater::SetLabelContents))
        .Method("OnLoadingProgress", &GameUpdater::OnLoadingProgress)
        .Method("OnUpdateProgress", &GameUpdater::OnUpdateProgress)
        .Method("FakeProgress", &GameUpdater::FakeProgress)
        .Method("DoUpdate", &GameUpdater::DoUpdate);

    // Only the handle is registered; the overrides `OnCreate`, `OnEnable` and `OnDisable` are
    // private to the class. `video` has to be set before the component is created, since
    // `OnCreate` dereferences it at once.
    types.Class<LoadingVideo, Engine::Component>("LoadingVideo")
        .Doc("Plays the loading clip while the loading screen's start panel is shown.")
        .Field("video", &LoadingVideo::video);

    // No base class is given here, and the two entries are a static field and a static function,
    // so using them takes no object.
    types.Class<EntryUpdateSceneUtil>("EntryUpdateSceneUtil")
        .Doc("Switches the scenery that an application may ship for its updates.")
        .StaticField("UpdatePrefab", &EntryUpdateSceneUtil::UpdatePrefab)
        .Static("SetEnable", &EntryUpdateSceneUtil::SetEnable);
}
