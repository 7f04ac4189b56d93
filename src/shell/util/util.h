#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/delegate.h"
#include "base/value.h"
#include "engine/maths/maths.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class SoundClip;
class Camera;
class RectTransform;
class Sprite;
class Texture;
}  // namespace Engine
namespace Engine::Ui {
class Canvas;
}

/// Small services in one place, for the scripts and the hot-update code. Main thread only.
namespace Torvik::Lua::Util {

using Text = const std::string&;
using Parameter = const Base::Value&;
using Arguments = std::span<const Base::Value>;
/// A scene object, or any of its components.
using Node = Engine::Handle<Engine::EngineObject>;
/// Width and height.
using Size = std::tuple<int, int>;

// Conversions, time and text

/// Each takes a number, numeric text, a boolean or nil (0), and throws for anything else and for what does not fit.
/// Halves round to even; `Float` keeps two decimals.
[[nodiscard]] int Int(Parameter value);
[[nodiscard]] std::int64_t Long(Parameter value);
[[nodiscard]] float Float(Parameter value);
/// The first never gives `max`; the second may.
[[nodiscard]] int Random(int min, int max);
[[nodiscard]] float Random(float min, float max);
/// What follows the last "_".
[[nodiscard]] std::string Uid(Text text);
/// Unix time in milliseconds.
[[nodiscard]] std::int64_t GetTime();
/// In half-width cells: 2 for a character outside ASCII and for "?", 1 for any other.
[[nodiscard]] int GetTextLength(std::string_view text);
/// Type 1 rounds up and 2 has one decimal; 3 and 4 show thousandths as a percentage, rounded down and with one decimal.
[[nodiscard]] std::string GetPropertyFormat(double value, int displayType);
/// "10203" gives "2-3". An id that is shorter, or does not end in two numbers, comes back as it is.
[[nodiscard]] std::string StageIDStringToNBGKey(Text stageId);
[[nodiscard]] std::string md5(Text text);
[[nodiscard]] std::string md5file(Text path);

// Paths and files. Folders end in "/".

/// The scripts' own folder inside the persistent one; on a desktop in debug mode, the packaged content.
[[nodiscard]] std::string DataPath();
/// A "file://" address: of `DataPath` on a phone, and of the packaged content elsewhere.
[[nodiscard]] std::string GetRelativePath();
[[nodiscard]] std::string AppContentPath();
/// "a.b" and "a.b.lua" give "LuaUI/a/b.lua".
[[nodiscard]] std::string FileLuaPath(std::string_view name);
[[nodiscard]] std::string GetFileText(Text path);
/// As a PNG. A failure is logged, and leaves the old file.
bool WirteTexture(Engine::Handle<Engine::Texture> texture, Text path);

// The hierarchy and UI elements

/// The object at a path below the node, and below its parent; null if there is none.
[[nodiscard]] Engine::Handle<Engine::SceneObject> Child(Node node, Text path);
[[nodiscard]] Engine::Handle<Engine::SceneObject> Peer(Node node, Text path);
void ClearChild(Node node);
/// Takes the place of every component of that class. Null for a null node.
Engine::Handle<Engine::Component> Add(Node node, const Base::TypeInfo& type);
/// The component of the object at a path below the node; null if any of the three is missing.
[[nodiscard]] Engine::Handle<Engine::Component> Get(Node node, const Base::TypeInfo& type, Text path);

template <class T>
Engine::Handle<T> Add(Node node) {
    return Add(node, Base::TypeOf<T>()).template As<T>();
}

template <class T>
[[nodiscard]] Engine::Handle<T> Get(Node node, Text path) {
    return Get(node, Base::TypeOf<T>(), path).template As<T>();
}

/// `color` is "red;green;blue", on a scale of 0 to 255. Throws unless it is three integers.
void SetTextColor(Node node, Text color);
/// Of every graphic at and below the node, active or not.
void SetChildsColor(Node node, Engine::Color color);
void SetRichLabelText(Node node, Text text);
void SetCanvasShaderChannels(Engine::Ui::Canvas& canvas, int flags);
/// Sets the sorting order of the active renderers at and below the node, provided that it has particles.
void SetParticleLayer(Node node, int order);
/// A built-in resource; null, with a line in the log, if there is none.
[[nodiscard]] Engine::Handle<Engine::Sprite> LoadSrite(Text path);
void TweenAnchorPosX(Engine::RectTransform& rect, float x, float duration, Base::Action<> callback);
[[nodiscard]] Engine::Ray ScreenPointToRay(const Engine::Camera& camera, Engine::Vector2 point);
/// In the units of the game's layout. False without a camera, and for a point that has no place on the screen.
bool WorldPosToScreenPos(const Engine::Camera* camera, Engine::Vector3 world, Engine::Vector3& screen);
/// Moves a position into a rectangle of the XZ plane, unless that is empty.
[[nodiscard]] Engine::Vector3 AdjustPosInRect(Engine::Vector3 position, Engine::Rect rect);

// Calling the scripts. Without a state or without the function, nothing happens and there is no list of results.

void CallFunction(Text name, Arguments arguments = {});
std::optional<Base::Value::List> CallFunctionLazy(Text name, Arguments arguments = {});
void CallMethod(Text module, Text name, Arguments arguments = {});
std::optional<Base::Value::List> CallMethodLazy(Text module, Text name, Arguments arguments = {});
void Log(Text text);
void LogWarning(Text text);
void LogError(Text text);

// The game's flow. All but the last throw while there is no `Gameplay::CGame`.

void GoToLogin();
void GoToHome(Parameter enterParam, Parameter exitParams);
void GoToBattle(Parameter battleContext, Parameter exitParams);
void GoToCharacter(Parameter characterContext, Parameter exitParams);
void GoToMaze(Parameter mazeContext, Parameter exitParams);
void GoToSummon();
void GoToDungeons();
void GoToNewWorld();
void DisposeMaze();
void DispatchNotiCenterBool(Text name, bool value);
void SetChatBadWordsFilter(bool enabled);

// Sound

/// The player's id, or -1 if nothing plays. A sound with the same tag stops at once.
int PlaySound(Text path, Text group, const std::optional<std::string>& tag, bool looping, float volume, float speed,
              double startTime);
void StopSound(int playerId);
void StopSoundByTag(const std::optional<std::string>& tag);
void StopAllSounds();
void PlayBGM(Text path, float transitionTime, float volume, float speed, double startTime);
Engine::Handle<Engine::SoundClip> PlayBGMSync(Text path, float transitionTime, float volume, float speed,
                                              double startTime);
void StopBGM(float transitionTime);
void PlayEnvBGM(Text path, float transitionTime, float volume, float speed, double startTime);
void StopEnvBGM(float transitionTime);

// The screen

/// The size that the screen had at the first `GetScreenSize`.
inline bool ScreenRawSizeInit = false;
inline int ScreenRawSizeW = 0;
inline int ScreenRawSizeH = 0;
inline bool ResolutionFullScreen = true;

/// The raw size, shrunk to fit 960 x 540 (quality 0), 1280 x 720 (1), 1920 x 1080 (2) or else the present screen.
[[nodiscard]] Size GetScreenSize(int quality);
void SetScreenSize(int quality);
[[nodiscard]] int GetResolutionFitValue();
[[nodiscard]] float GetResolutionFitRatio();
[[nodiscard]] float GetScreenRatio();
// These blend by how much taller than 16:9 a screen is: not at all for 16:9 and wider, and fully at `referenceRatio`.
[[nodiscard]] Engine::Vector3 CameraFitPosition(float ratio, Engine::Vector3 at16By9, Engine::Vector3 at4By3,
                                                float referenceRatio);
[[nodiscard]] Engine::Vector3 ScreenFitLerp(Engine::Vector3 offset, float referenceRatio);
[[nodiscard]] float ScreenFitLerp(float offset, float referenceRatio);

// Rendering switches

/// Shows or hides the server-time label.
void DrawOn(bool show, const std::optional<std::string>& content);
/// Shows or hides the frame-rate window: the one in the scene, or else one made on an object "FPS" kept across scene
/// loads.
void ShowFPS(bool show);
void SetAllPostEffectActive(bool active);
void ObjectPostEffectActive(Engine::SceneObject& object, bool active);
void SetPostProcessingActive(bool active);
void SetPostProcessingAntialiasing(bool active);
void SetMotionBlurEnable(bool enabled);
void SetBloomEnable(bool enabled);
void SetAOEnable(bool enabled);
void SetDofEnable(bool enabled);
[[nodiscard]] bool IsSupportsTexturePVRTC();
[[nodiscard]] bool IsSupportsTextureASTC();

// The network and the environment

/// For the embedding code to set: whether the build simulates Windows, and whether it is then the QA one.
inline bool isSimWindows = false;
inline bool isWindowsDevQA = true;

[[nodiscard]] bool NetAvailable();
[[nodiscard]] bool IsWifi();
[[nodiscard]] std::string GetIP();
/// Whether there is an IPv4 address anywhere in the text.
[[nodiscard]] bool IsIPAddress(std::string_view text);
/// Both block, and throw if the name has no address.
[[nodiscard]] std::string GetIPFromHostName(Text hostName, bool rejectSeveral);
[[nodiscard]] std::vector<std::string> GetAllIPFromHostName(Text hostName);
[[nodiscard]] std::string GetSimWinEnvironment();
void SetBoardText(Text text);

[[nodiscard]] inline bool IsWindows() {
    return isSimWindows;
}

// Scripts also ask these, which have one answer on the platforms that Torvik runs on.

[[nodiscard]] inline bool CheckEnvironment() {
    return true;
}

[[nodiscard]] inline int CheckRuntimeFile() {
    return 0;
}

[[nodiscard]] inline std::string GetiOSVersion() {
    return {};
}

[[nodiscard]] inline bool IsiOSVersionBiggerThan13() {
    return false;
}

}  // namespace Torvik::Lua::Util
