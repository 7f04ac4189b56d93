/*
 * Draws a developers' panel that loads the canvas with random image tiles and shows the frame time
 * and fill rate beside them. Start loads the settings and publishes the shader unit; Update then
 * smooths the frame time and applies the measurement switch to the running cameras. OnGui lays out
 * the controls and acts on clicks: a draw reads the two range texts, lays tiles over the canvas
 * and takes each from the cache of hidden ones or clones it. Clear moves the tiles back to that
 * cache.
 */
#include "ui/devtools/over_draw_tools.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/properties.h"
#include "engine/graphics/screen.h"
#include "engine/loop/time.h"
#include "engine/maths/random.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Ilvo::Tools {
namespace {

using Engine::Handle;
using Engine::Rect;

constexpr float kLeft = 50.0f;
/// What the replacement shader adds for each fragment.
constexpr float kUnitPerFragment = 0.1f;
constexpr int kMostDivisions = 100;

Engine::Gui::Style Sized(Engine::Gui::Style style, int size) {
    style.fontSize = static_cast<float>(size);
    return style;
}

// RatioOf divides by a fixed ten units per fragment, so this value and the kernel's scaling can
// only change together.
void PublishUnit() {
    Engine::ShaderGlobals::Instance().SetFloat("OverDrawNum", kUnitPerFragment);
}

/// Cameras that are enabled on objects that are active.
std::vector<Handle<Engine::Camera>> RunningCameras() {
    return Engine::Camera::All();
}

/// Cuts `whole` into pieces between whole / most and whole / least, the last one cut to what is left. The pieces run
/// from the low end, each given by its centre relative to the middle of `whole` and its length.
std::vector<std::pair<float, float>> Divide(float whole, int least, int most,
                                            const std::function<float(float, float)>& random) {
    std::vector<std::pair<float, float>> pieces;
    float remaining = whole;
    while (remaining > 0.0f) {
        float piece = random(whole / static_cast<float>(most), whole / static_cast<float>(least));
        // Taking exactly what is left brings remaining to 0, so rounding cannot leave a sliver for
        // another turn. This last piece can be shorter than whole / most.
        if (remaining <= piece) {
            piece = remaining;
        }
        remaining -= piece;
        // What remains lies beyond this piece, so whole / 2 - remaining is its far end, and half
        // its length back is its centre.
        pieces.emplace_back(whole / 2.0f - remaining - piece / 2.0f, piece);
    }
    return pieces;
}

}  // namespace

void FPSDrawer::TUpdate() {
    // The average starts from 0, so the reading climbs over the first frames: at a steady 16 ms it
    // shows 1.6, then 3.04. The step is per frame, not per second.
    deltaTime += (Engine::Time::UnscaledDelta() - deltaTime) * 0.1f;
    extraMessage = fmt::format("SW:{}   SH:{}", Engine::Screen::Width(), Engine::Screen::Height());
}

std::string FPSDrawer::Line(std::string_view info) const {
    // fmt ignores the locale, and writes "inf" for a frame time of 0.
    return fmt::format("{:.2f} ms ({:.2f} fps) {} {}", deltaTime * 1000.0f, 1.0f / deltaTime, extraMessage, info);
}

void FPSDrawer::TOnGUI(Rect rect, std::string_view info) const {
    if (!showFPS) {
        return;
    }
    // One line that runs on past the rectangle, as a style made from nothing has it.
    const Engine::Gui::Style style{.fontSize = static_cast<float>(static_cast<int>(rect.height) / 2),
                                   .wrap = false,
                                   .color = Engine::kWhite,
                                   .align = Engine::Ui::Align::TopLeft};
    Engine::Gui::Label(rect, Line(info), style);
}

// The two halves are judged apart: "3:200" sets the minimum to 3 and leaves the maximum at its
// earlier value.
void ReadDrawRange(std::string_view text, int& minimum, int& maximum) {
    const std::vector<std::string> parts = Base::Split(text, ":");
    if (parts.size() != 2) {
        return;
    }
    // A bound outside 1 to 100 would loop for ever, or cut the canvas into more tiles than anyone could look at.
    const auto read = [](std::string_view part, int& bound) {
        const std::optional<int> number = Base::TryParse<int>(Base::Trim(part));
        if (number && *number >= 1 && *number <= kMostDivisions) {
            bound = *number;
        }
    };
    read(parts[0], minimum);
    read(parts[1], maximum);
}

// All heights are drawn before the first width, and each row gets its own widths, so columns need
// not line up between rows. A range of 5:8 on both sides gives roughly 25 to 64 tiles.
std::vector<StressTile> LayStressTiles(Engine::Vector2 size, int minWidthDrawNum, int maxWidthDrawNum,
                                       int minHeightDrawNum, int maxHeightDrawNum,
                                       const std::function<float(float, float)>& random) {
    std::vector<StressTile> tiles;
    // The negated comparison also turns away a NaN size.
    if (!(size.x > 0.0f && size.y > 0.0f) || minWidthDrawNum < 1 || maxWidthDrawNum < 1 || minHeightDrawNum < 1 ||
        maxHeightDrawNum < 1) {
        return tiles;
    }
    for (const auto& [y, height] : Divide(size.y, minHeightDrawNum, maxHeightDrawNum, random)) {
        for (const auto& [x, width] : Divide(size.x, minWidthDrawNum, maxWidthDrawNum, random)) {
            tiles.push_back({{x, y}, {width, height}});
        }
    }
    return tiles;
}

// 1920 x 1080 gives 137, 77 and 27.
std::array<float, 3> OverDrawShowTools::LayoutUnits(int screenWidth, int screenHeight) {
    return {static_cast<float>(screenWidth / 14), static_cast<float>(screenHeight / 14),
            static_cast<float>(screenHeight / 40)};
}

void OverDrawShowTools::Start() {
    drawTypeNameArry.assign(kDrawTypeNames.begin(), kDrawTypeNames.end());
    const auto [width, height, gap] = LayoutUnits(Engine::Screen::Width(), Engine::Screen::Height());
    buttonWidth = width;
    buttonHeight = height;
    heightInterval = gap;
    if (!Owner()->GetComponent<Engine::Ui::Canvas>()) {
        Base::LogWarning("OverDrawShowTools需要挂在Canvas下，否则将无法绘制");
    } else {
        rectTransform = Owner()->GetComponent<Engine::RectTransform>();
    }
    // Has to be settled before the first SwitchCameras, because SetShowState passes the shaders on
    // only when it first meets a camera.
    if (!OverDrawSettings) {
        OverDrawSettings = Engine::BuiltIn::Load<Ilvo::Tools::OverDrawSettings>("overDrawSettings");
    }
    // The measurement starts on, so the shader's unit must be there from the first frame.
    PublishUnit();
}

void OverDrawShowTools::Update() {
    fPSDrawer->TUpdate();
    SwitchCameras();
}

// Runs every frame, so a camera that starts running later gets its dealer, and one that was idle
// during a toggle is brought into line once it runs.
void OverDrawShowTools::SwitchCameras() {
    const Handle<Engine::Shader> shader = OverDrawSettings ? OverDrawSettings->OverDrawShader : nullptr;
    const Handle<Engine::ComputeShader> kernels = OverDrawSettings ? OverDrawSettings->OverDrawComputerShader : nullptr;
    for (const Handle<Engine::Camera>& camera : RunningCameras()) {
        showFillRates->SetShowState(showFillRate, camera, shader, kernels);
    }
}

void OverDrawShowTools::ToggleFillRate() {
    showFillRate = !showFillRate;
    PublishUnit();
    SwitchCameras();
}

void OverDrawShowTools::OnGui() {
    const float w = buttonWidth;
    const float h = buttonHeight;
    const float i = heightInterval;
    const Engine::Gui::Skin& skin = Engine::Gui::CurrentSkin();
    // Rebuilt on each call from copies, which leaves the skin's own styles unchanged. A height of
    // 77 gives size 25 for buttons and labels and 38 for text fields.
    gUIBtnStyle = Sized(skin.button, static_cast<int>(h) / 3);
    gUILablenStyle = Sized(skin.label, static_cast<int>(h) / 3);
    gUITextStyle = Sized(skin.textField, static_cast<int>(h) / 2);

    if (showOneOverNum) {
        ShowFillRates::DrawFullScreenFill(gUIBtnStyle);
    }
    fPSDrawer->TOnGUI({kLeft, 0.0f, w, h},
                      fmt::format("D num:{} FR:{:.2f}", drawNum, ShowFillRates::GetTotalFillRate()));
    if (Engine::Gui::Button({kLeft, h + i, w, h}, fmt::format("Open:{}", showSetting ? "True" : "False"),
                            gUIBtnStyle)) {
        showSetting = !showSetting;
    }
    // Hiding the settings stops neither the measurement nor the block numbers.
    if (!showSetting) {
        return;
    }
    const std::string typeName = drawTypeNameArry.empty() ? std::string() : drawTypeNameArry.at(currentDrawType);
    if (Engine::Gui::Button({kLeft, 2 * h + 2 * i, w, h}, typeName, gUIBtnStyle) && !drawTypeNameArry.empty()) {
        currentDrawType = (currentDrawType + 1) % static_cast<int>(drawTypeNameArry.size());
    }
    // Each row starts h + i below the last: at 1920 x 1080, where that is 104, the rows from here
    // start at 312, 416, 520 and 624.
    const float y1 = 3 * h + 3 * i;
    Engine::Gui::Label({kLeft, y1, w, h}, "水平随机范围冒号分割:", gUILablenStyle);
    // The field returns the edited text, which has to be stored for the next call. It is parsed
    // only in DrawOver, so a half-typed range changes no bounds.
    iWidthRange = Engine::Gui::TextField({kLeft + w + i, y1, w, h}, iWidthRange, gUITextStyle);
    const float y2 = y1 + h + i;
    Engine::Gui::Label({kLeft, y2, w, h}, "垂直随机范围冒号分割:", gUILablenStyle);
    iHightRange = Engine::Gui::TextField({kLeft + w + i, y2, w, h}, iHightRange, gUITextStyle);
    const float y3 = y2 + h + i;
    // The button comes first in the condition, so it is drawn even without a canvas, when a click
    // does nothing.
    if (Engine::Gui::Button({kLeft, y3, w, h}, "开始绘制", gUIBtnStyle) && rectTransform) {
        DrawOver(rectTransform->Size());
    }
    if (Engine::Gui::Button({kLeft + w + i, y3, w, h}, "清除", gUIBtnStyle)) {
        Clear();
    }
    if (Engine::Gui::Button({kLeft + 2 * w + 2 * i, y3, w, h}, "替换贴图", gUIBtnStyle)) {
        uvChecker->UvCheck(OverDrawSettings ? OverDrawSettings->UvCheckerTex : nullptr);
    }
    const float y4 = y3 + h + i;
    if (Engine::Gui::Button({kLeft, y4, w, h}, "FillRate", gUIBtnStyle)) {
        ToggleFillRate();
    }
    if (Engine::Gui::Button({kLeft + w + i, y4, w, h}, "ShowNum", gUIBtnStyle)) {
        showOneOverNum = !showOneOverNum;
    }
}

// Hidden tiles are used before new ones are cloned, and handles whose object is gone are dropped
// on the way. Cloning needs rectTransform, which Start sets only beside a canvas.
Handle<Engine::SceneObject> OverDrawShowTools::TakeTile() {
    while (!objectCache.empty()) {
        const Handle<Engine::SceneObject> cached = objectCache.front();
        objectCache.erase(objectCache.begin());
        if (cached) {
            return cached;
        }
    }
    if (!OverDrawSettings || !OverDrawSettings->CloneImage) {
        return nullptr;
    }
    return Engine::Clone(*OverDrawSettings->CloneImage, rectTransform->GetTransform());
}

// Each draw adds to the earlier ones until Clear. The bounds persist between draws, so an
// unreadable text repeats the last range that was read; a first draw with "5:8" replaces the
// initial maximum of 15.
void OverDrawShowTools::DrawOver(Engine::Vector2 size) {
    ++drawNum;
    ReadDrawRange(iWidthRange, rMinWidthDrawNum, rMaxWidthDrawNum);
    ReadDrawRange(iHightRange, rMinHeightDrawNum, rMaxHeightDrawNum);
    const auto random = [](float low, float high) { return Engine::Random::Shared().Float(low, high); };
    for (const StressTile& tile :
         LayStressTiles(size, rMinWidthDrawNum, rMaxWidthDrawNum, rMinHeightDrawNum, rMaxHeightDrawNum, random)) {
        const Handle<Engine::SceneObject> object = TakeTile();
        if (!object) {
            Base::LogError("[OverDraw] the settings have no image to copy: \"CloneImage\" is empty");
            return;
        }
        showObjects.push_back(object);
        object->SetActive(true);
        const Handle<Engine::RectTransform> placed = object->GetOrAddComponent<Engine::RectTransform>();
        // Tile centres are relative to the canvas's middle, so the tile is tied to the middle
        // before it is placed.
        placed->Pin({0.5f, 0.5f});
        placed->SetAnchoredPosition(tile.center);
        placed->SetSizeDelta(tile.size);
    }
}

void OverDrawShowTools::Clear() {
    drawNum = 0;
    for (const Handle<Engine::SceneObject>& object : showObjects) {
        if (object) {
            objectCache.push_back(object);
            object->SetActive(false);
        }
    }
    showObjects.clear();
}

// Quitting and destruction may both come, so Reset can run twice.
void OverDrawShowTools::OnQuit() {
    uvChecker->Reset();
}

void OverDrawShowTools::OnDestroy() {
    // Whatever the checker changed goes back with the panel.
    uvChecker->Reset();
}

}  // namespace Ilvo::Tools
