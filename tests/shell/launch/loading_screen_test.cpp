#include "../launch_fixture.h"
#include "base/files.h"
#include "engine/audio/sound_source.h"
#include "shell/loading_screen/entry_update_scene_util.h"

namespace {

using namespace testing;
using Status = Ilvo::Launcher::EStatus;
using LoadingScreen = Testing::LaunchFixture;

TEST_F(LoadingScreen, TakesItsTextsFromTheRightFileAndLanguageOrElseFromTheInstalledEnglish) {
    constexpr const char* kDownloaded = R"(<all>
        <en_us><initializing>new</initializing></en_us>
        <more><zh_cn><!-- a --><!-- b --><initializing>新</initializing></zh_cn></more>
        <de_de><initializing>eins</initializing><initializing>zwei</initializing></de_de></all>)";
    using enum Engine::Language;
    const std::tuple<Engine::Language, const char*, const char*, const char*> cases[] = {
        // device, downloaded file, selection, text
        {Japanese, nullptr, nullptr, "Starting..."},     {ChineseSimplified, nullptr, nullptr, "正在启动…"},
        {English, nullptr, "zh_tw", "正在啟動…"},        {English, kDownloaded, nullptr, "new"},
        {ChineseSimplified, kDownloaded, nullptr, "新"}, {English, kDownloaded, "zh_tw", "Starting..."},
        {German, kDownloaded, nullptr, "Starting..."},   {ChineseSimplified, "<all>", nullptr, "Starting..."},
    };
    const auto place = [this](const char* name, const char* content) {
        const std::string path = Base::JoinPath(host.folders.persistent, name);
        content ? Base::WriteBytes(path, content) : void(Base::RemoveFile(path));
    };
    Boot();
    for (const auto& [language, downloaded, selection, text] : cases) {
        host.device.language = language;
        place("update_language.xml", downloaded);
        place("update_language_select.txt", selection);
        Screen().Begin();
        EXPECT_EQ(Screen().GetText("initializing"), text) << static_cast<int>(language);
    }
}

TEST_F(LoadingScreen, ABrokenInstalledFileLeavesItWithoutTextsButTheLaunchGoesOn) {
    AddBuiltIn("Config/update_language.xml", "<all>");
    Boot();
    AwaitStartup();
    EXPECT_EQ(Root().TR("initializing"), "missing text:initializing");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("update_language")));
}

TEST_F(LoadingScreen, ShowsSizesSpeedAndProgress) {
    Boot();
    AwaitStartup();
    Root().LaunchStatus(Status::UpdateResource, 0.126789f, 1, 2, 1048576, 4194304, 1048577);
    EXPECT_EQ(Screen().label_update_progress->GetText(), "Downloading the update (<color=#fef06f>12.68%</color>)");
    EXPECT_EQ(Screen().label_update_maxSize->GetText(), "1024.00KB/4.00MB");
    EXPECT_EQ(Screen().label_update_speed->GetText(), "1.00MB/s");
    EXPECT_EQ(Screen().update_progress_bar_total->Value(), 0.25f);
    EXPECT_FALSE(Screen().panel_loading->IsActiveSelf());

    Root().LaunchStatus(Status::UpdateResource, 0, 0, 0, 2047, 0, 0);
    EXPECT_EQ(Screen().label_update_maxSize->GetText(), "1.99KB/0.00KB");
    EXPECT_EQ(Screen().update_progress_bar_total->Value(), 0);

    Root().LaunchStatus(Status::ValidateResource, -1, 3, 4, -1, -1, 0);
    EXPECT_EQ(Screen().loading_progress_bar->Value(), 0.75f);
    EXPECT_TRUE(Screen().loading_progress_bar->IsRunning());
    Root().LaunchStatus(Status::InitializeSDK, -1, -1, -1, -1, -1, 0);
    EXPECT_FALSE(Screen().loading_progress_bar->IsRunning());
    EXPECT_FALSE(Screen().panel_update->IsActiveSelf());
}

TEST_F(LoadingScreen, AScriptMayOpenADialogFromTheCallbackOfTheLast) {
    Boot();
    AwaitStartup();
    Lua(R"(
        local launcher, screen, answers = Ilvo.Launcher.Instance, GameUpdater.instance, {}
        local function note(answer) return function() answers[#answers + 1] = answer end end
        launcher:MessageBox("", "First", function() launcher:MessageBoxOkCancel("", "Second", note "yes", nil, nil, "No") end)
        screen.dialogBtnOk:Click()
        assert(screen.dialogContent.text == "Second" and not screen.dialogStyleOk.active)
        assert(screen.dialogBtnYesIcon.active and not screen.dialogBtnYesLabel.owner.active)
        assert(screen.dialogBtnNoLabel.text == "No" and not screen.dialogBtnNoIcon.active)
        screen.dialogBtnNo:Click()

        screen:ShowDialogOk("Third", note "once")
        screen:ShowDialogOk("Third", note "twice")
        screen.dialogBtnOk:Click()
        screen:CloseDialog()
        launcher:LaunchError("LoginFailed", note "never")
        assert(table.concat(answers, " ") == "once twice" and not screen.dialogRoot.active)
    )");
}

TEST_F(LoadingScreen, TheLoginVideoReplacesThePanelsEvenIfThereIsNoClip) {
    Boot();
    AwaitStartup();
    EXPECT_EQ(Screen().bgm->volume, 1.5f);
    Screen().EnableRoot(false);
    bool prepared = false;
    Screen().PlayVideo([&] { prepared = true; });
    StepUntil([&] { return prepared; });
    EXPECT_TRUE(Screen().logo->IsActiveSelf());
    EXPECT_FALSE(Screen().panel_start->IsActiveSelf() || Screen().panel_update->IsActiveSelf());
}

TEST_F(LoadingScreen, ItsOwnUpdateEndsAtThreeQuarters) {
    Boot();
    AwaitStartup();
    const auto update = Screen().StartTask(Screen().DoUpdate());
    StepUntil([&] { return update->IsDone(); });
    EXPECT_EQ(Screen().update_progress_bar_total->Value(), 0.75f);
    EXPECT_EQ(Screen().label_update_progress->GetText(), "Starting...");
    EXPECT_FALSE(Screen().panel_update->IsActiveSelf());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LoadingScreen, ASecondOneNeitherTakesNorClearsTheInstance) {
    Boot();
    const auto first = GameUpdater::instance;
    Engine::DestroyNow(Engine::Create<Engine::SceneObject>()->AddComponent<GameUpdater>());
    EXPECT_EQ(GameUpdater::instance, first);
}

TEST_F(LoadingScreen, TheUpdateSceneryIsHiddenOrMadeAnew) {
    AddBuiltIn("UpdatePrefab/EntryUpdateScene.prefab", "{}");
    EntryUpdateSceneUtil::SetEnable(true, false);
    const auto first = EntryUpdateSceneUtil::UpdatePrefab;
    EntryUpdateSceneUtil::SetEnable(false, false);
    EXPECT_FALSE(first->IsActiveSelf());

    EntryUpdateSceneUtil::SetEnable(false, true);
    EntryUpdateSceneUtil::SetEnable(true, false);
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(EntryUpdateSceneUtil::UpdatePrefab->IsActiveInHierarchy());
}

}  // namespace
