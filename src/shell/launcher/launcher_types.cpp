/*
 * Describes the launcher's classes and enumerations to a type registry, under fixed string names.
 * RegisterLauncherTypes is the entry: it registers the enumerations and the account class, opens
 * the entry for Launcher, and has three helpers fill it with events, version data and launch
 * steps. GameRoot follows, with Launcher as its base. The names are plain strings beside the
 * member pointers, so renaming a C++ member leaves the registered name as it was until the string
 * is changed too.
 */
#include "shell/launcher/launcher_types.h"

#include "base/type_registry.h"
#include "binding/lua_state.h"
#include "shell/launcher/game_root.h"

namespace {

using Base::Select;
using Ilvo::Launcher;

// The lists are kept by hand: an enumerator added in launcher.h stays unknown to the registry
// until it is added here. The three `using enum` lines put their names into one scope, so two of
// these enumerations can't share an enumerator name without breaking the build.
void RegisterEnumerations(Base::TypeRegistry& types) {
    using OldNewType = Launcher::OldNewType;
    using enum Launcher::EStatus;
    using enum Launcher::EErrorCode;
    using enum Launcher::EVersionState;
    // NONE is also what GetVersionCache and GetUserCache return while nothing has been saved.
    types
        .Enum<OldNewType>("Ilvo.Launcher.OldNewType",
                          {{"NONE", OldNewType::NONE}, {"OLD", OldNewType::OLD}, {"NEW", OldNewType::NEW}})
        .Doc("Whether a player is new.");
    // The numbers come from the enumeration itself: "ValidateResource", for example, is registered
    // with the value 3. LaunchStatus takes these values as its first argument.
    types
        .Enum<Launcher::EStatus>("Ilvo.Launcher.EStatus", {{"InitializeSDK", InitializeSDK},
                                                           {"QueryRemoteVersionInfo", QueryRemoteVersionInfo},
                                                           {"DownloadResourceManifest", DownloadResourceManifest},
                                                           {"ValidateResource", ValidateResource},
                                                           {"UpdateResource", UpdateResource}})
        .Doc("The steps of a launch.");
    // The values that LaunchError takes, with "DownloadFailed" as 1.
    types
        .Enum<Launcher::EErrorCode>(
            "Ilvo.Launcher.EErrorCode",
            {{"NetworkInvalid", NetworkInvalid}, {"DownloadFailed", DownloadFailed}, {"LoginFailed", LoginFailed}})
        .Doc("Why a launch failed.");
    types
        .Enum<Launcher::EVersionState>("Ilvo.Launcher.EVersionState",
                                       {{"TEST", TEST}, {"AUDIT", AUDIT}, {"RELEASE", RELEASE}})
        .Doc("Which kind of version is running: test, review or release.");
}

// The constructor without arguments yields an account whose `firstLoginTime` is 0, and IsNewUser
// counts that as new. With a time set, 1718186399999 is an old user and 1718186400000 a new one,
// since the limit itself belongs to the new side.
void RegisterAccount(Base::TypeRegistry& types) {
    using Account = Launcher::SDKUserInfo;
    types.Class<Account>("Ilvo.Launcher.SDKUserInfo")
        .Doc("The account that the SDK logged in.")
        .Constructor<>()
        .Field("uid", &Account::uid)
        .Field("uidV1", &Account::uidV1)
        .Field("token", &Account::token)
        .Field("username", &Account::username)
        .Field("userServiceCode", &Account::userServiceCode)
        .Field("firstLoginTime", &Account::firstLoginTime)
        .Method("IsNewUser", &Account::IsNewUser);
}

// A Listen or Unlisten method works on the same event that is registered beside it, so a handler
// added through ListenUpdate is also one of the handlers of `onTick`. The two fixed steps are pure
// virtual getters; called through these pointers, they give the concrete launcher's values, the
// same ones that FixedUpdate passes to `onFixedTick`.
void RegisterEvents(Base::TypeBuilder<Launcher> launcher) {
    launcher.Event("onTick", &Launcher::onTick)
        .Event("onLateTick", &Launcher::onLateTick)
        .Event("onFixedTick", &Launcher::onFixedTick)
        .Event("onQuit", &Launcher::onQuit)
        .Event("onPause", &Launcher::onPause)
        .Event("onFocus", &Launcher::onFocus)
        .Event("onLogMessage", &Launcher::onLogMessage)
        .Event("onBindLua", &Launcher::onBindLua)
        .Method("ListenUpdate", &Launcher::ListenUpdate)
        .Method("UnlistenUpdate", &Launcher::UnlistenUpdate)
        .Method("ListenLateUpdate", &Launcher::ListenLateUpdate)
        .Method("UnlistenLateUpdate", &Launcher::UnlistenLateUpdate)
        .Method("ListenFixedUpdate", &Launcher::ListenFixedUpdate)
        .Method("UnlistenFixedUpdate", &Launcher::UnlistenFixedUpdate)
        .Method("ListenQuit", &Launcher::ListenQuit)
        .Method("UnlistenQuit", &Launcher::UnlistenQuit)
        .Method("ListenPause", &Launcher::ListenPause)
        .Method("UnlistenPause", &Launcher::UnlistenPause)
        .Method("ListenFocus", &Launcher::ListenFocus)
        .Method("UnlistenFocus", &Launcher::UnlistenFocus)
        .Method("BindLua", &Launcher::BindLua)
        .ReadOnly("fixedDeltaTime", &Launcher::fixedDeltaTime)
        .ReadOnly("fixedFpDeltaTime", &Launcher::fixedFpDeltaTime);
}

// `remoteInfo` and `versionChannel` are registered through their getters and can't be assigned;
// before the launch has asked for the information they give null and 0. `versionLanguages`,
// `versionUseENLanguages`, `versionState` and `versionServer` are inherited, so their member
// pointers belong to a base class and not to Launcher. Assigning one of the two key fields on the
// current launcher changes where the matching Get and Set methods look, and a choice saved under
// the former key is not carried over.
void RegisterVersions(Base::TypeBuilder<Launcher> launcher) {
    launcher.Constant("OLD_USER_LAST_CREATE_TIME", Launcher::OLD_USER_LAST_CREATE_TIME)
        .Constant("ADJUST_TIME", Launcher::ADJUST_TIME)
        .ReadOnly("remoteInfo", &Launcher::remoteInfo)
        .ReadOnly("versionChannel", &Launcher::versionChannel)
        .Property("sdkUserInfo", &Launcher::sdkUserInfo)
        .Field("versionLanguages", &Launcher::versionLanguages)
        .Field("versionUseENLanguages", &Launcher::versionUseENLanguages)
        .Field("versionState", &Launcher::versionState)
        .Field("versionServer", &Launcher::versionServer)
        .Field("old_or_new_version_pref_key", &Launcher::old_or_new_version_pref_key)
        .Field("old_or_new_user_pref_key", &Launcher::old_or_new_user_pref_key)
        .Method("GetVersionCache", &Launcher::GetVersionCache)
        .Method("SetVersionCache", &Launcher::SetVersionCache)
        .Method("GetUserCache", &Launcher::GetUserCache)
        .Method("SetUserCache", &Launcher::SetUserCache)
        .Method("CanPopCheckVersion", &Launcher::CanPopCheckVersion)
        .Method("CheckAdjust", &Launcher::CheckAdjust);
}

// The pointers to virtual methods dispatch at run time, so a call reaches the override in the
// concrete launcher. The protected steps of the launch are left out; LaunchGame stands for the
// whole sequence. StatusProgressBar has two overloads, so its bare name is ambiguous, and Select
// picks one by its signature. Both go under the same name and differ in the number of arguments,
// three against two.
void RegisterLaunch(Base::TypeBuilder<Launcher> launcher) {
    launcher.Method("MessageBox", &Launcher::MessageBox)
        .Method("MessageBoxOk", &Launcher::MessageBoxOk)
        .Method("MessageBoxOkCancel", &Launcher::MessageBoxOkCancel)
        .Method("StatusBarAccountInfo", &Launcher::StatusBarAccountInfo)
        .Method("StatusBarVersionInfo", &Launcher::StatusBarVersionInfo)
        .Method("StatusBarSetpInfo", &Launcher::StatusBarSetpInfo)
        .Method("StatusProgressBar", Select<void(Launcher::Text, float, float)>(&Launcher::StatusProgressBar))
        .Method("StatusProgressBar", Select<void(Launcher::Text, float)>(&Launcher::StatusProgressBar))
        .Method("LaunchStatus", &Launcher::LaunchStatus)
        .Method("LaunchError", &Launcher::LaunchError)
        .Method("TR", &Launcher::TR)
        .Method("GetUpdateText", &Launcher::GetUpdateText)
        .Method("LaunchGame", &Launcher::LaunchGame)
        .Method("LaunchFinish", &Launcher::LaunchFinish)
        .Method("RepairResource", &Launcher::RepairResource)
        .Method("LoadCsHotfix", &Launcher::LoadCsHotfix)
        .Method("LoadHotCode", &Launcher::LoadHotCode);
}

}  // namespace

void RegisterLauncherTypes(Base::TypeRegistry& types) {
    RegisterEnumerations(types);
    RegisterAccount(types);

    // The helpers take this builder by value and return nothing, so what they add has to reach the
    // registry through their copies.
    auto launcher = types.Class<Launcher, Engine::Component>("Ilvo.Launcher")
                        .Doc("The root of the boot scene and of the program: raises the engine's callbacks as events.");
    // Registered as a function, not a stored value, so it can follow a newer launcher and turn
    // null after quitting.
    launcher.StaticProperty("Instance", &Launcher::Instance);
    RegisterEvents(launcher);
    RegisterVersions(launcher);
    RegisterLaunch(launcher);

    // Lists only what GameRoot adds; the members above belong to its base, Launcher.
    types.Class<GameRoot, Launcher>("GameRoot")
        .Doc("The launcher of the boot scene: starts the SDK, fetches the content and starts the scripts.")
        .Field("isSimWindows", &GameRoot::isSimWindows)
        .Field("isWindowsDevQA", &GameRoot::isWindowsDevQA)
        .Method("GetCurrResolution", &GameRoot::GetCurrResolution)
        .Method("PrepareDesktop", &GameRoot::PrepareDesktop);
}
