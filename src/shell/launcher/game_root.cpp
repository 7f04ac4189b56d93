/*
 * Shows the launch on the loading screen, then loads the hot-update code and starts the Lua
 * scripts. The launch finds the screen first and keeps it in `m_updater`; the dialogs and progress
 * displays use that handle without checking it, so they may be called only after that, while the
 * text lookups have a fallback. The base class's launch runs between the screen's `Begin` and
 * `End` and reports back through the status and error methods here. Hot-update code comes before
 * the scripts, and its failure does not stop them.
 */
#include "shell/launcher/game_root.h"

#include "engine/assets/bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/screen.h"
#include "platform/facade/log_statistics.h"
#include "platform/facade/platform_manager.h"
#include "resources/manager/resource_manager.h"
#include "script/data/gp_consts.h"
#include "script/host/lua_script_mgr.h"
#include "shell/hot_code/hot_runtime.h"
#include "shell/launcher/byte_text.h"
#include "shell/loading_screen/game_updater.h"

namespace {

using Engine::Handle;
using Engine::TextAsset;
using Platform::LogStatistics;
using Platform::PlatformManager;
using Torvik::Lua::LuaScriptMgr;

constexpr const char* kLoadingScreenName = "GameUpdater";
constexpr const char* kStartupScript = "startup.lua";
constexpr const char* kHotCodeBundle = "b_hotcode.engine3d";
// Decides what a file of the bundle is: a name that starts with this is an assembly to load, and
// any other is passed on as supplementary metadata.
constexpr std::string_view kAssemblyPrefix = "Hotfix";

// Used in two ways: as the handler that `OnCreate` adds to `onBindLua`, and directly after a hot
// patch, when a Lua state may exist already.
void BindRegisteredTypes(Binding::LuaState& lua) {
    lua.BindTypes();
}

[[noreturn]] void ThrowNotImplemented(std::string_view operation) {
    throw std::logic_error(fmt::format("{} is not implemented", operation));
}

// A whole of zero or less gives 0, so a count that is not known yet does not divide by zero. Both
// numbers become floats first, since integer division would give 0 until the work is complete: 25
// of 200 gives 0.125.
float Fraction(std::int64_t part, std::int64_t whole) {
    return whole <= 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

Handle<GameUpdater> FindLoadingScreen() {
    const Handle<Engine::SceneObject> object = Engine::SceneObject::Find(kLoadingScreenName);
    return Base::Require(object, "the boot scene's object \"GameUpdater\"").GetComponent<GameUpdater>();
}

std::vector<Handle<TextAsset>> ReadHotCodeBundle() {
    const Handle<Engine::Bundle> bundle = Ilvo::ResourceManager::Instance().LoadAsset<Engine::Bundle>(kHotCodeBundle);
    std::vector<Handle<TextAsset>> files;
    for (const auto asset : Base::Require(bundle, kHotCodeBundle).LoadAll(Base::TypeOf<TextAsset>())) {
        files.push_back(asset.As<TextAsset>());
    }
    return files;
}

void RunHotCode() {
    // Content without the bundle is a normal case, so it is checked before the load and ends with
    // a debug line instead of the caller's error.
    if (!Ilvo::ResourceManager::Instance().GetResourceFileMetaByAsset(kHotCodeBundle)) {
        Base::LogDebug("The content has no {}: no hot-update code runs", kHotCodeBundle);
        return;
    }
    const std::vector<Handle<TextAsset>> files = ReadHotCodeBundle();
    // Metadata gets a pass of its own, so it is loaded before the assemblies whatever the order of
    // the files in the bundle.
    for (const Handle<TextAsset> file : files) {
        if (!file->Name().starts_with(kAssemblyPrefix)) {
            const HotCode::MetadataResult result = HotCode::LoadMetadata(file->Name(), file->Bytes());
            Base::LogDebug("Supplementary metadata {}: mode SuperSet, result {}", file->Name(),
                           static_cast<int>(result));
        }
    }
    // Each assembly replaces the one before it here, so the bundle's order decides which is
    // started: of "HotfixA" and then "HotfixB", both are loaded but only "HotfixB" has its entry
    // point invoked. Without any assembly this stays empty and nothing is invoked.
    std::optional<HotCode::Assembly> last;
    for (const Handle<TextAsset> file : files) {
        if (file->Name().starts_with(kAssemblyPrefix)) {
            Base::LogDebug("Loading the assembly {}", file->Name());
            last.emplace(file->Name(), file->Bytes());
            Base::LogDebug("Loaded the assembly {}", file->Name());
        }
    }
    PlatformManager::GameLogEventStart("10030001_10_14", "HotfixEntry.Start");
    if (last) {
        last->Invoke("Hotfix.HotfixEntry", "Start");
    }
}

void StartScripts() {
    // The timed stage covers only `Init`. It ends before "startup.lua" runs, so the script's own
    // time is not counted in it.
    LogStatistics::Instance->Begin("10031000_9", "初始化lua虚拟机");
    LuaScriptMgr& scripts = LuaScriptMgr::Instance();
    scripts.Init();
    LogStatistics::Instance->End("");
    scripts.DoFile(kStartupScript);
    scripts.InitFunc();
}

}  // namespace

void GameRoot::OnCreate() {
    Launcher::OnCreate();
    onBindLua += &BindRegisteredTypes;
}

float GameRoot::fixedDeltaTime() const {
    return Gameplay::GP_Consts::FIXED_LOGIC_INTERVAL_32;
}

FixedPoint::FP GameRoot::fixedFpDeltaTime() const {
    return Gameplay::GP_Consts::FIXED_LOGIC_INTERVAL;
}

Engine::Vector2 GameRoot::GetCurrResolution() const {
    return Engine::Screen::DisplaySize();
}

Engine::Task GameRoot::LaunchGame() {
    m_updater = FindLoadingScreen();
    m_updater->PlayLoadingVideo();
    m_updater->Begin();
    // The qualified call runs the base class's sequence, whose virtual steps come back to this
    // class for the SDK and the remote info.
    co_await Launcher::LaunchGame();
    m_updater->End();
    LoadHotCode();
    StartScripts();
}

void GameRoot::LoadHotCode() {
    LogStatistics::Instance->Begin("10031000_8", "加载hotcode");
    PlatformManager::GameLogEventStart("10030001_10_13", "加载hotcode");
    // The exception stops here so that the stage below is still ended and `LaunchGame` goes on to
    // start the scripts without hot-update code.
    try {
        RunHotCode();
    } catch (const std::exception& failure) {
        Base::LogError("No hot-update code runs: {}", failure.what());
    }
    LogStatistics::Instance->End("");
}

void GameRoot::LoadCsHotfix(Text patchPath) {
    Base::LogDebug("Hot patch {}: start", patchPath);
    if (const auto patch = Ilvo::ResourceManager::Instance().LoadAsset<TextAsset>(patchPath)) {
        HotCode::ApplyPatch(patch->Name(), patch->Bytes());
        // Before the script host exists there is no state to bind to. If there is one, its types
        // are bound again, now that the patch has been applied.
        if (LuaScriptMgr::IsValid()) {
            BindRegisteredTypes(*LuaScriptMgr::GetMainState());
        }
        Base::LogInfo("Hot patch {}: applied", patchPath);
    }
    Base::LogDebug("Hot patch {}: end", patchPath);
}

Base::Action<> GameRoot::CloseDialogThen(Base::Action<> action) const {
    // The dialog closes first because the action may open another one, which a later close would
    // take down. The lambda holds its own copy of the screen's handle and does not use `this`. An
    // empty action is allowed: the button then just closes the dialog.
    return [updater = m_updater, action = std::move(action)] {
        updater->CloseDialog();
        if (action) {
            action();
        }
    };
}

void GameRoot::MessageBox(Text, Text msg, Base::Action<> fnOk, ButtonText) {
    m_updater->ShowDialogOk(msg, CloseDialogThen(std::move(fnOk)));
}

void GameRoot::MessageBoxOk(Text title, Text msg, Base::Action<> fnOk, ButtonText txtOk) {
    // The class name makes this a direct call, so a derived class that overrides `MessageBox` does
    // not change this method.
    GameRoot::MessageBox(title, msg, std::move(fnOk), txtOk);
}

void GameRoot::MessageBoxOkCancel(Text, Text msg, Base::Action<> fnOk, Base::Action<> fnCancel, ButtonText txtOk,
                                  ButtonText txtCancel) {
    m_updater->ShowDialogYesNo(msg, CloseDialogThen(std::move(fnOk)), CloseDialogThen(std::move(fnCancel)), txtOk,
                               txtCancel);
}

void GameRoot::StatusBarAccountInfo(Text) {
    ThrowNotImplemented("StatusBarAccountInfo");
}

void GameRoot::StatusBarVersionInfo(Text) {
    ThrowNotImplemented("StatusBarVersionInfo");
}

void GameRoot::StatusBarSetpInfo(Text) {
    ThrowNotImplemented("StatusBarSetpInfo");
}

void GameRoot::StatusProgressBar(Text msg, float progressSingle, float progressTotal) {
    // The screen takes the total before the single progress, the reverse of this method's
    // parameters.
    m_updater->SetLabelContents(progressTotal, progressSingle, m_updater->GetText(msg), false);
}

void GameRoot::StatusProgressBar(Text msg, float progress) {
    m_updater->OnLoadingProgress(progress, msg);
}

void GameRoot::LaunchStatus(EStatus state, float progress, int idxCurrent, int idxCount, std::int64_t sizeCurrent,
                            std::int64_t sizeCount, float speed) {
    using Ilvo::ByteText;
    GameUpdater& screen = *m_updater;
    switch (state) {
        case EStatus::InitializeSDK:
            screen.SetLabelContents(screen.GetText("launcher_initialize_sdk"));
            break;
        case EStatus::QueryRemoteVersionInfo:
            screen.SetLabelContents(screen.GetText("launcher_query_version"));
            break;
        case EStatus::DownloadResourceManifest:
            screen.SetLabelContents(screen.GetText("launcher_download_manifest"));
            break;
        case EStatus::ValidateResource:
            // The fraction comes from the counts, and `progress` is not used: 3 of 12 fills a
            // quarter. An index below 1 shows an empty bar.
            screen.OnLoadingProgress(idxCurrent < 1 ? 0.0f : Fraction(idxCurrent, idxCount),
                                     screen.GetText("launcher_validate_resource"));
            break;
        case EStatus::UpdateResource:
            // The bar and the label have different sources: the bar is filled by the byte counts,
            // while the percentage is `progress` times 100. With 30 of 120 bytes and a `progress`
            // of 0.25, both show a quarter.
            screen.OnUpdateProgress(
                Fraction(sizeCurrent, sizeCount),
                Base::Format("{0}(<color=#fef06f>{1:f2}%</color>)", screen.GetText("launcher_update_resource"),
                             progress * 100.0f),
                ByteText(speed) + "/s",
                ByteText(static_cast<float>(sizeCurrent)) + "/" + ByteText(static_cast<float>(sizeCount)));
            break;
    }
}

void GameRoot::LaunchError(EErrorCode error, Base::Action<bool> callback) {
    // Other errors return without a dialog, and the callback is dropped. A step that waits for the
    // callback, as `AwaitConfirmation` does, would then wait without end, so it must pass one of
    // these two.
    if (error != EErrorCode::NetworkInvalid && error != EErrorCode::DownloadFailed) {
        return;
    }
    const std::string text =
        m_updater->GetText(error == EErrorCode::NetworkInvalid ? "launcher_error_network" : "launcher_error_download");
    // This wrapper is never empty, so the check in `CloseDialogThen` does not cover an empty
    // `callback`; callers have to pass a real one. The lone button means that the answer is `true`
    // whenever it comes.
    const auto confirm = [callback = std::move(callback)] { callback(true); };
    MessageBoxOk(text, text, confirm, std::nullopt);
}

std::string GameRoot::TR(Text text) const {
    // Before the launch has found the screen, the key itself is returned, whereas `GetUpdateText`
    // returns an empty string.
    return m_updater ? m_updater->GetText(text) : text;
}

std::string GameRoot::GetUpdateText(Text key) const {
    return m_updater ? m_updater->GetText(key) : std::string();
}
