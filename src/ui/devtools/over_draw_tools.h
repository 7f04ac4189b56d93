#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"
#include "ui/devtools/fill_rate.h"
#include "ui/devtools/uv_checker.h"

namespace Ilvo::Tools {

/// The assets of the overdraw panel, usually the built-in "overDrawSettings".
class OverDrawSettings final : public Engine::EngineObject {
public:
    Engine::Handle<Engine::Shader> OverDrawShader;
    Engine::Handle<Engine::ComputeShader> OverDrawComputerShader;
    /// One stress image: a template of an object with a UI image.
    Engine::Handle<Engine::SceneObject> CloneImage;
    Engine::Handle<Engine::Texture> UvCheckerTex;
};

enum class ENUM_DRAW_TYPE { Batch, NoBatch, SameSize };
/// The names of `ENUM_DRAW_TYPE`, in value order.
inline constexpr std::array<std::string_view, 3> kDrawTypeNames = {"Batch", "NoBatch", "SameSize"};

/// The frame time, smoothed, and the screen's size, for a line of the immediate-mode GUI.
class FPSDrawer final : public Base::Object {
public:
    /// Once a frame: moves the smoothed time a tenth of the way to this frame's unscaled time.
    void TUpdate();
    /// When `showFPS` is on: the line in white at the top left of `rect`.
    void TOnGUI(Engine::Rect rect, std::string_view info) const;
    /// "16.00 ms (62.50 fps) SW:1920   SH:1080 info".
    [[nodiscard]] std::string Line(std::string_view info) const;

    /// Seconds.
    float deltaTime = 0.0f;
    bool showFPS = true;
    std::string extraMessage;
};

/// A horizontal or vertical division range, "min:max", read into `minimum` and `maximum`. Each part that is a whole
/// number from 1 to 100 replaces its bound; a text that is not two parts changes neither.
void ReadDrawRange(std::string_view text, int& minimum, int& maximum);

/// The tiles of one stress draw over a rectangle of `size`, from the bottom-left corner: their centres relative to the
/// middle, and their sizes. `random` gives a float in [low, high], both included.
struct StressTile {
    Engine::Vector2 center;
    Engine::Vector2 size;
};
[[nodiscard]] std::vector<StressTile> LayStressTiles(Engine::Vector2 size, int minWidthDrawNum, int maxWidthDrawNum,
                                                     int minHeightDrawNum, int maxHeightDrawNum,
                                                     const std::function<float(float, float)>& random);

/// A developer panel over the game, drawn with the immediate-mode GUI: the frame time, the stress draws made and the
/// total fill rate; buttons that tile the canvas with copies of an image, switch the fill-rate measurement of every
/// running camera and its per-block numbers, and switch the texture-coordinate checker. It must sit beside a canvas.
class OverDrawShowTools final : public Engine::Component {
public:
    /// Tiles the canvas from the bottom-left corner with images between 1/max and 1/min of `size` along each side.
    void DrawOver(Engine::Vector2 size);
    /// Hides every stress image for reuse.
    void Clear();
    /// What the "FillRate" button does.
    void ToggleFillRate();
    /// The layout units of a screen: w, h and the gap, each an integer division of the screen's sides.
    [[nodiscard]] static std::array<float, 3> LayoutUnits(int screenWidth, int screenHeight);

    Engine::Handle<Ilvo::Tools::OverDrawSettings> OverDrawSettings;
    std::shared_ptr<FPSDrawer> fPSDrawer = std::make_shared<FPSDrawer>();
    Engine::Handle<Engine::RectTransform> rectTransform;
    bool showSetting = true;
    /// An index into `drawTypeNameArry`.
    int currentDrawType = 0;
    std::vector<std::string> drawTypeNameArry;
    float buttonWidth = 0.0f;
    float buttonHeight = 0.0f;
    float heightInterval = 0.0f;
    int rMinWidthDrawNum = 5;
    int rMaxWidthDrawNum = 15;
    int rMinHeightDrawNum = 5;
    int rMaxHeightDrawNum = 15;
    std::string iWidthRange = "5:8";
    std::string iHightRange = "5:8";
    int drawNum = 0;
    Engine::Gui::Style gUIBtnStyle;
    Engine::Gui::Style gUILablenStyle;
    Engine::Gui::Style gUITextStyle;
    std::vector<Engine::Handle<Engine::SceneObject>> objectCache;
    std::vector<Engine::Handle<Engine::SceneObject>> showObjects;
    std::shared_ptr<ShowFillRates> showFillRates = std::make_shared<ShowFillRates>();
    bool showOneOverNum = false;
    bool showFillRate = true;
    std::shared_ptr<UvChecker> uvChecker = std::make_shared<UvChecker>();

private:
    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnQuit() override;
    void OnDestroy() override;

    void SwitchCameras();
    [[nodiscard]] Engine::Handle<Engine::SceneObject> TakeTile();
};

}  // namespace Ilvo::Tools
