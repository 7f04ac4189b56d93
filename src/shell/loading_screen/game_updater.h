#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "shell/loading_screen/language_file.h"

namespace Engine {
class SoundSource;
}
class LoginVideo;

/// The loading screen: the panels and the dialog of the launch, and its texts. It survives scene loads; once the game
/// root is done with it, it is the scripts' to drive or to hide. Main thread only.
///
/// The scene fills the fields. The music, and an object that is only ever shown or hidden, may be left out; using a
/// missing text, bar or button throws.
class GameUpdater final : public Engine::Component {
public:
    using Node = Engine::Handle<Engine::SceneObject>;
    using Text = Engine::Handle<Engine::Ui::Text>;
    using Button = Engine::Handle<Engine::Ui::Button>;
    using Slider = Engine::Handle<Engine::Ui::Slider>;

    /// The first one created, for as long as it lives.
    static inline Engine::Handle<GameUpdater> instance;

    Engine::Handle<Engine::Ui::Canvas> canvas;
    Engine::Handle<Engine::SoundSource> bgm;
    Engine::Handle<LoginVideo> login_video;
    Node logo, img_diban, mask, cnRoot;
    Text txt_debug, text_cn, versionTxt;
    Node logo_ilvo, logo1_ilvo, logo2_ilvo, logo_cn, logo1_cn, logo2_cn;

    Node panel_start;

    Node panel_go, tips_network;
    Button btn_go;
    Text label_btn_go;

    Node panel_update, tips_update;
    Text label_update_progress, label_update_speed, label_update_maxSize, touchScreen;
    Slider update_progress_bar_total;

    Node panel_loading, tips_loading;
    Text label_loading_progress;
    Slider loading_progress_bar;

    Node dialogRoot, dialogStyleOk, dialogStyleYesNo, dialogTitleGo, dialogBtnYesIcon, dialogBtnNoIcon;
    Text dialogTitle, dialogContent, dialogBtnYesLabel, dialogBtnNoLabel;
    Button dialogBtnOk, dialogBtnYes, dialogBtnNo;

    /// "missing text:" and the key, if there is no such text.
    [[nodiscard]] std::string GetText(const std::string& key) const;

    /// Hides the panels that show progress, and reads the texts.
    void Begin();
    void End();
    /// Only shows the start panel, and never calls back.
    void PlayLoadingVideo(const Base::Action<>& onPrepare = {});
    /// Starts the login clip. Once that is prepared, the logo replaces the panels, and it calls back.
    void PlayVideo(Base::Action<> onPrepare = {});
    void StopVideo();
    /// The background, the version and the edition's notice. The logo goes with them, but does not come back.
    void EnableRoot(bool enable);

    // A click neither closes the dialog nor drops the callbacks: they add up until `CloseDialog`.
    void ShowDialogOk(const std::string& content, Base::Action<> callback);
    /// A button without a text shows its icon.
    void ShowDialogYesNo(const std::string& content, Base::Action<> yesCallback, Base::Action<> noCallback,
                         const std::optional<std::string>& txtOk, const std::optional<std::string>& txtCancel);
    void CloseDialog();

    /// Fills the update panel. `waiting` shows the hint to touch the screen; `progress_single` has no bar.
    void SetLabelContents(float progress_total, float progress_single, const std::string& label, bool waiting);
    /// Shows the loading panel without its bar.
    void SetLabelContents(const std::string& label);
    void OnLoadingProgress(float progress, const std::string& label);
    void OnUpdateProgress(float progress, const std::string& label, const std::string& speedSize,
                          const std::string& maxSize);
    /// Moves the update panel's bar to `end` at once.
    void FakeProgress(float begin, float end, float duration);

    /// A short start of its own, without the network: reads the texts and validates the content on the device.
    Engine::Task DoUpdate();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void ParseLanguage();
    void HideProgressPanels();
    void ShowLoadingPanel(const std::string& label, bool withBar);
    void ShowDialog(const std::string& content, bool yesNo);
    void ShowValidation(int checked, int total);

    LanguageFile::Texts _language;
};
