/*
 * Binds the Util functions and globals into the script namespace Torvik.Lua.Util.
 * RegisterUtilTypes opens one builder and passes it by reference through a function for each topic
 * and then through the four facade functions, so everything ends up in the same namespace. The
 * quoted strings are the names scripts use, and the braces after some functions hold default
 * values for their last parameters. A helper becomes callable from scripts only when it has an
 * entry in one of these chains.
 */
#include "shell/util/util_types.h"

#include "engine/audio/sound_clip.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "script/loader/lua_loader.h"
#include "shell/util/util.h"
#include "shell/util/util_experimental.h"

namespace Torvik::Lua {
namespace {

using namespace Util;
using Base::Select;
using Builder = Base::TypeBuilder<Base::Object>;

void RegisterValues(Builder& util) {
    // The null default lets a script leave the argument out: nil counts as 0 in the conversion, so
    // Int() gives 0. Random is registered twice under one name, and Select picks the integer or
    // the float overload by its signature.
    util.Static("Int", &Int, {nullptr})
        .Static("Long", &Long, {nullptr})
        .Static("Float", &Float, {nullptr})
        .Static("Random", Select<int(int, int)>(&Random))
        .Static("Random", Select<float(float, float)>(&Random))
        .Static("Uid", &Uid)
        .Static("GetTime", &GetTime)
        .Static("GetTextLength", &GetTextLength)
        .Static("GetPropertyFormat", &GetPropertyFormat)
        .Static("StageIDStringToNBGKey", &StageIDStringToNBGKey)
        .Static("md5", &md5)
        .Static("md5file", &md5file);
}

void RegisterDevice(Builder& util) {
    // A StaticProperty is bound to a function, which supplies the value, while a StaticField is
    // bound to the address of a variable. Moving an entry from one kind to the other therefore
    // means changing what stands behind it as well. GetIPFromHostName has false as the default for
    // its last argument.
    util.StaticProperty("DataPath", &DataPath)
        .StaticProperty("NetAvailable", &NetAvailable)
        .StaticProperty("IsWifi", &IsWifi)
        .StaticField("isSimWindows", &isSimWindows)
        .StaticField("isWindowsDevQA", &isWindowsDevQA)
        .Static("GetRelativePath", &GetRelativePath)
        .Static("AppContentPath", &AppContentPath)
        .Static("FileLuaPath", &FileLuaPath)
        .Static("GetFileText", &GetFileText)
        .Static("TransPersistentPath", &TransPersistentPath)
        .Static("WirteTexture", &WirteTexture)
        .Static("GetIP", &GetIP)
        .Static("IsIPAddress", &IsIPAddress)
        .Static("GetIPFromHostName", &GetIPFromHostName, {false})
        .Static("GetAllIPFromHostName", &GetAllIPFromHostName)
        .Static("GetSimWinEnvironment", &GetSimWinEnvironment)
        .Static("SetBoardText", &SetBoardText)
        .Static("IsWindows", &IsWindows)
        .Static("CheckEnvironment", &CheckEnvironment)
        .Static("CheckRuntimeFile", &CheckRuntimeFile)
        .Static("GetiOSVersion", &GetiOSVersion)
        .Static("IsiOSVersionBiggerThan13", &IsiOSVersionBiggerThan13);
}

void RegisterScene(Builder& util) {
    using Found = Engine::Handle<Engine::Component>;
    // The casts pin Add and Get to the signatures that take a TypeInfo, so a script names the
    // component type at run time. Get passes a path too, and looks at the child found there, not
    // at the node itself. TweenAnchorPosX may be called without its callback. LoadSrite is spelt
    // here as scripts have to spell it.
    util.Static("Child", &Child)
        .Static("Peer", &Peer)
        .Static("ClearChild", &ClearChild)
        .Static("Add", static_cast<Found (*)(Node, const Base::TypeInfo&)>(&Add))
        .Static("Get", static_cast<Found (*)(Node, const Base::TypeInfo&, Text)>(&Get))
        .Static("SetTextColor", &SetTextColor)
        .Static("SetChildsColor", &SetChildsColor)
        .Static("SetRichLabelText", &SetRichLabelText)
        .Static("SetCanvasShaderChannels", &SetCanvasShaderChannels)
        .Static("SetParticleLayer", &SetParticleLayer)
        .Static("LoadSrite", &LoadSrite)
        .Static("TweenAnchorPosX", &TweenAnchorPosX, {nullptr})
        .Static("ScreenPointToRay", &ScreenPointToRay)
        .Static("WorldPosToScreenPos", &WorldPosToScreenPos)
        .Static("AdjustPosInRect", &AdjustPosInRect);
}

void RegisterGame(Builder& util) {
    // GoToHome, GoToBattle, GoToCharacter and GoToMaze have null defaults for their last two
    // parameters, so a script may omit both or just the final one. The other transitions have no
    // defaults and need every argument they declare.
    util.Static("CallFunction", &CallFunction)
        .Static("CallFunctionLazy", &CallFunctionLazy)
        .Static("CallMethod", &CallMethod)
        .Static("CallMethodLazy", &CallMethodLazy)
        .Static("Log", &Log)
        .Static("LogWarning", &LogWarning)
        .Static("LogError", &LogError)
        .Static("GoToLogin", &GoToLogin)
        .Static("GoToHome", &GoToHome, {nullptr, nullptr})
        .Static("GoToBattle", &GoToBattle, {nullptr, nullptr})
        .Static("GoToCharacter", &GoToCharacter, {nullptr, nullptr})
        .Static("GoToMaze", &GoToMaze, {nullptr, nullptr})
        .Static("GoToSummon", &GoToSummon)
        .Static("GoToDungeons", &GoToDungeons)
        .Static("GoToNewWorld", &GoToNewWorld)
        .Static("DisposeMaze", &DisposeMaze)
        .Static("DispatchNotiCenterBool", &DispatchNotiCenterBool)
        .Static("SetChatBadWordsFilter", &SetChatBadWordsFilter);
}

void RegisterSound(Builder& util) {
    // Defaults are matched by position from the end of the parameter list: five for PlaySound,
    // four for each of the BGM players and one for each of the BGM stops. Adding, removing or
    // reordering parameters of these functions means adjusting the braces too, or the values land
    // on the wrong parameters.
    util.Static("PlaySound", &PlaySound, {nullptr, false, 1, 1, 0})
        .Static("StopSound", &StopSound)
        .Static("StopSoundByTag", &StopSoundByTag)
        .Static("StopAllSounds", &StopAllSounds)
        .Static("PlayBGM", &PlayBGM, {0, 1, 1, 0})
        .Static("PlayBGMSync", &PlayBGMSync, {0, 1, 1, 0})
        .Static("StopBGM", &StopBGM, {0})
        .Static("PlayEnvBGM", &PlayEnvBGM, {0, 1, 1, 0})
        .Static("StopEnvBGM", &StopEnvBGM, {0});
}

void RegisterScreen(Builder& util) {
    // The four fields are the globals that GetScreenSize and SetScreenSize work with, so scripts
    // see the recorded raw size itself and not a copy. ScreenRawSizeW and ScreenRawSizeH mean
    // something only while ScreenRawSizeInit is true. ScreenFitLerp has a vector and a float
    // overload under one script name, each chosen by Select.
    util.StaticField("ScreenRawSizeInit", &ScreenRawSizeInit)
        .StaticField("ScreenRawSizeW", &ScreenRawSizeW)
        .StaticField("ScreenRawSizeH", &ScreenRawSizeH)
        .StaticField("ResolutionFullScreen", &ResolutionFullScreen)
        .Static("GetScreenSize", &GetScreenSize)
        .Static("SetScreenSize", &SetScreenSize)
        .Static("GetResolutionFitValue", &GetResolutionFitValue)
        .Static("GetResolutionFitRatio", &GetResolutionFitRatio)
        .Static("GetScreenRatio", &GetScreenRatio)
        .Static("CameraFitPosition", &CameraFitPosition)
        .Static("ScreenFitLerp", Select<Engine::Vector3(Engine::Vector3, float)>(&ScreenFitLerp))
        .Static("ScreenFitLerp", Select<float(float, float)>(&ScreenFitLerp))
        .Static("DrawOn", &DrawOn)
        .Static("ShowFPS", &ShowFPS)
        .Static("SetAllPostEffectActive", &SetAllPostEffectActive)
        .Static("ObjectPostEffectActive", &ObjectPostEffectActive)
        .Static("SetPostProcessingActive", &SetPostProcessingActive)
        .Static("SetPostProcessingAntialiasing", &SetPostProcessingAntialiasing)
        .Static("SetMotionBlurEnable", &SetMotionBlurEnable)
        .Static("SetBloomEnable", &SetBloomEnable)
        .Static("SetAOEnable", &SetAOEnable)
        .Static("SetDofEnable", &SetDofEnable)
        .Static("IsSupportsTexturePVRTC", &IsSupportsTexturePVRTC)
        .Static("IsSupportsTextureASTC", &IsSupportsTextureASTC);
}

}  // namespace

void RegisterUtilTypes(Base::TypeRegistry& types) {
    Builder util =
        types.Namespace("Torvik.Lua.Util").Doc("Small helpers for scripts: device, scene, screen, sound and values.");
    RegisterValues(util);
    RegisterDevice(util);
    RegisterScene(util);
    RegisterGame(util);
    RegisterSound(util);
    RegisterScreen(util);
    // The facades extend the same builder, so their functions sit beside the others and need names
    // that do not clash with them.
    RegisterOcclusionFacade(util);
    RegisterTiledLightsFacade(util);
    RegisterMassiveShadowsFacade(util);
    RegisterStreamingSummaryFacade(util);
}

}  // namespace Torvik::Lua
