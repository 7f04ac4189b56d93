/*
 * Drives the loading screen by showing and hiding scene objects and filling their texts and bars.
 * The update panel and the loading panel take turns: the methods that open one hide the other.
 * Texts come from `_language`, which stays empty until Begin or DoUpdate has read it. Dialog
 * callbacks gather on the buttons until CloseDialog clears them.
 */
#include "shell/loading_screen/game_updater.h"

#include "core/settings/settings.h"
#include "engine/audio/sound_source.h"
#include "media/display/login_video.h"
#include "platform/facade/platform_manager.h"
#include "resources/manager/resource_validator.h"
#include "script/preferences/c_game_setting.h"

namespace {

using Gameplay::CGameSetting;
using Ilvo::Settings;
using Platform::PlatformManager;

// The null check is what lets a scene leave out objects that are only shown or hidden.
void Show(GameUpdater::Node object, bool shown = true) {
    if (object) {
        object->SetActive(shown);
    }
}

void Hide(GameUpdater::Node object) {
    Show(object, false);
}

// Switches the whole object that carries the component. The component is tested first, because
// Owner is called through it.
void ShowOwner(Engine::Handle<Engine::Component> component, bool shown) {
    if (component) {
        Show(component->Owner(), shown);
    }
}

// An empty string still counts as a text: the label is shown, blank, and the icon hidden. Only an
// absent text brings up the icon, and then the label may be missing.
void LabelButton(GameUpdater::Text label, GameUpdater::Node icon, const std::optional<std::string>& text) {
    ShowOwner(label, text.has_value());
    Show(icon, !text);
    if (text) {
        label->SetText(*text);
    }
}

}  // namespace

void GameUpdater::OnCreate() {
    // A second screen doesn't replace the first, and OnDestroy resets the handle only for the
    // screen it names.
    if (!instance) {
        instance = this;
    }
    Owner()->KeepAcrossScenes();
}

void GameUpdater::Start() {
    for (const Node object : {cnRoot, logo_cn, logo1_cn, logo2_cn}) {
        Show(object, Settings::kIsCN);
    }
    // The VN partner edition outside CN gets neither set of logos.
    for (const Node object : {logo_ilvo, logo1_ilvo, logo2_ilvo}) {
        Show(object, !Settings::kIsCN && !Settings::kIsVN_Partner);
    }
    if (bgm) {
        bgm->volume = CGameSetting::JustSeekBGMVolumeFromIniFile() * CGameSetting::Volume_BGM_Fix;
    }
    versionTxt->SetText("");
}

void GameUpdater::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

// Before ParseLanguage has run no key is found, so "initializing" would come back as "missing
// text:initializing".
std::string GameUpdater::GetText(const std::string& key) const {
    const auto found = _language.find(key);
    return found != _language.end() ? found->second : "missing text:" + key;
}

void GameUpdater::ParseLanguage() {
    PlatformManager::GameLogEventStart("10030001_3", "加载loading阶段多语言文件");
    _language = LanguageFile::Load();
}

void GameUpdater::HideProgressPanels() {
    Hide(panel_go);
    Hide(panel_update);
    Hide(panel_loading);
}

void GameUpdater::Begin() {
    HideProgressPanels();
    ParseLanguage();
}

void GameUpdater::End() {
    Show(panel_update);
}

void GameUpdater::PlayLoadingVideo(const Base::Action<>&) {
    PlatformManager::GameLogEventStart("10030001_2", "播放启动背景视频");
    Show(panel_start);
}

// The panels are switched before `onPrepare` runs, so the callback finds the logo already up and
// can change the screen further. It may be empty and is tested first.
void GameUpdater::PlayVideo(Base::Action<> onPrepare) {
    login_video->Play([screen = Engine::Handle<GameUpdater>(this), onPrepare = std::move(onPrepare)] {
        Hide(screen->panel_start);
        screen->HideProgressPanels();
        Show(screen->logo);
        if (onPrepare) {
            onPrepare();
        }
    });
}

void GameUpdater::StopVideo() {
    Hide(panel_start);
}

void GameUpdater::EnableRoot(bool enable) {
    Show(cnRoot, enable && Settings::kIsCN);
    Show(mask, enable);
    Show(img_diban, enable);
    ShowOwner(versionTxt, enable);
    if (!enable) {
        Hide(logo);
    }
}

// Switches between the two button styles and leaves callbacks from an earlier dialog in place.
void GameUpdater::ShowDialog(const std::string& content, bool yesNo) {
    Show(dialogRoot);
    Show(dialogStyleOk, !yesNo);
    Show(dialogStyleYesNo, yesNo);
    dialogContent->SetText(content);
}

void GameUpdater::ShowDialogOk(const std::string& content, Base::Action<> callback) {
    ShowDialog(content, false);
    dialogBtnOk->onClick += std::move(callback);
}

void GameUpdater::ShowDialogYesNo(const std::string& content, Base::Action<> yesCallback, Base::Action<> noCallback,
                                  const std::optional<std::string>& txtOk,
                                  const std::optional<std::string>& txtCancel) {
    ShowDialog(content, true);
    dialogBtnYes->onClick += std::move(yesCallback);
    dialogBtnNo->onClick += std::move(noCallback);
    LabelButton(dialogBtnYesLabel, dialogBtnYesIcon, txtOk);
    LabelButton(dialogBtnNoLabel, dialogBtnNoIcon, txtCancel);
}

// Clears all three buttons whichever style was open, so the next dialog starts without old
// callbacks.
void GameUpdater::CloseDialog() {
    for (const Button button : {dialogBtnOk, dialogBtnNo, dialogBtnYes}) {
        button->onClick.Clear();
    }
    Hide(dialogRoot);
}

// Doesn't open the update panel; the caller has to have shown it for the bar and label to be seen.
void GameUpdater::SetLabelContents(float progress_total, float, const std::string& label, bool waiting) {
    update_progress_bar_total->SetValue(progress_total);
    label_update_progress->SetText(label);
    ShowOwner(touchScreen, waiting);
}

// Shared by the two ways of filling this panel, with and without a bar. The bar's object is
// switched each time, so a plain label after a progress report hides it again.
void GameUpdater::ShowLoadingPanel(const std::string& label, bool withBar) {
    Hide(panel_update);
    Show(panel_loading);
    Hide(tips_loading);
    ShowOwner(loading_progress_bar, withBar);
    label_loading_progress->SetText(label);
}

void GameUpdater::SetLabelContents(const std::string& label) {
    ShowLoadingPanel(label, false);
}

void GameUpdater::OnLoadingProgress(float progress, const std::string& label) {
    ShowLoadingPanel(label, true);
    loading_progress_bar->SetValue(progress);
}

void GameUpdater::OnUpdateProgress(float progress, const std::string& label, const std::string& speedSize,
                                   const std::string& maxSize) {
    Show(panel_update);
    Hide(panel_loading);
    Hide(tips_loading);
    ShowOwner(update_progress_bar_total, true);
    label_update_progress->SetText(label);
    label_update_speed->SetText(speedSize);
    label_update_maxSize->SetText(maxSize);
    update_progress_bar_total->SetValue(progress);
}

void GameUpdater::FakeProgress(float, float end, float) {
    update_progress_bar_total->SetValue(end);
}

// Turns the count into a fraction: 3 of 12 files gives 0.25. A total of 0 gives 0 and avoids the
// division.
void GameUpdater::ShowValidation(int checked, int total) {
    const auto count = static_cast<float>(total);
    SetLabelContents(total > 0 ? static_cast<float>(checked) / count : 0.0f, count, GetText("initializing"), false);
}

// The texts must be read before the validator runs, because ShowValidation looks one up at each
// report. The panel is opened first too, as those reports only fill it.
Engine::Task GameUpdater::DoUpdate() {
    HideProgressPanels();
    co_await Engine::Seconds{1.5f};
    ParseLanguage();

    co_await Engine::NextFrame{};
    Ilvo::ResourceManager::Instance().Init();

    Show(panel_update);
    // The task holds this pointer while it waits, which keeps the validator alive until Run has
    // ended.
    const auto validator =
        std::make_shared<Ilvo::ResourceValidator>(Ilvo::ValidationProgress(this, &GameUpdater::ShowValidation), nullptr,
                                                  Ilvo::EResourceManifestUpdateMode::CheckFileName);
    co_await validator->Run();

    co_await Engine::NextFrame{};
    Hide(panel_update);
    // The panel is hidden by now, so this sets what it will show when it is next opened, for
    // instance by End.
    SetLabelContents(0.75f, 0, GetText("initializing"), false);
}
