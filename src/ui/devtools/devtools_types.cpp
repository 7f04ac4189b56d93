/*
 * Describes the developer tools to the type registry, so that scripts can create, drive and
 * inspect them. RegisterDevtoolsTypes calls one function per tool: the streaming box, the
 * fill-rate dealers, the overdraw panel and the texture-coordinate checker. Settings are bound as
 * fields, while measured or internal state is published read-only, mostly through small lambdas.
 * Where the C++ side holds a map or a list, a lambda reduces it to a count, a flag or a single
 * looked-up entry.
 */
#include "ui/devtools/devtools_types.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/type_registry.h"
#include "ui/devtools/fill_rate.h"
#include "ui/devtools/over_draw_tools.h"
#include "ui/devtools/texture_streaming_summary.h"
#include "ui/devtools/uv_checker.h"

namespace UI {
namespace {

using namespace Ilvo::Tools;

void RegisterFillRate(Base::TypeRegistry& types) {
    // The list, the index and the group sums are static, shared by all dealers, whereas the ratio,
    // the fragment count and the texture belong to one dealer. The lambdas return by value, so a
    // script that keeps the fill-rate list holds a copy and has to read the property again for new
    // figures. Only the two shaders and the AutoUpdate and ShowGUI switches are bound as fields;
    // the results cannot be written.
    types.Class<FillRateDealer, Engine::Component>("Ilvo.Tools.FillRateDealer")
        .Doc("Measures the mean number of fragments per pixel of the camera beside it, after every frame's updates.")
        .Constant("GroupDimension", FillRateDealer::GroupDimension)
        .Constant("DataDimension", FillRateDealer::DataDimension)
        .Constant("DataSize", FillRateDealer::DataSize)
        .StaticProperty("S_AllFillRateList", [] { return FillRateDealer::S_AllFillRateList(); })
        .DocMember("The last fill rate of every dealer of the run, by index; 0 for one disabled or destroyed.")
        .StaticProperty("currentIndex", [] { return FillRateDealer::currentIndex(); })
        .Static("GetGroupInfo",
                [](int index) {
                    // Looked up with find, so asking for an unknown index adds no entry to the
                    // shared map.
                    const auto found = FillRateDealer::S_GroupInfoDic().find(index);
                    // The map's value is dereferenced and the vector copied, so the script's list
                    // stays as it is when the dealer measures again.
                    return found != FillRateDealer::S_GroupInfoDic().end() ? *found->second : std::vector<int>();
                })
        .Names({"index"})
        .DocMember("The block sums of a dealer's last measurement, row by row from the bottom; empty for no dealer.")
        .Method("CaculateFillRate", &FillRateDealer::CaculateFillRate)
        .DocMember("Measures now; nothing while disabled.")
        .ReadOnly("OverdrawRatio", [](const FillRateDealer& self) { return self.OverdrawRatio; })
        .ReadOnly("fragmentsCount", [](const FillRateDealer& self) { return self.fragmentsCount; })
        .ReadOnly("mIndex", [](const FillRateDealer& self) { return self.mIndex; })
        .ReadOnly("overdrawTexture", [](const FillRateDealer& self) { return self.overdrawTexture; })
        .Field("computeShader", &FillRateDealer::computeShader)
        .Field("replacementShader", &FillRateDealer::replacementShader)
        .Field("AutoUpdate", &FillRateDealer::AutoUpdate)
        .Field("ShowGUI", &FillRateDealer::ShowGUI);

    // Scripts may construct their own instance. The camera records behind IsShowing and DealerOf
    // belong to that instance, so a camera switched on through one is unknown to another, while
    // the total and the full-screen drawing are static and need none.
    types.Class<ShowFillRates>("Ilvo.Tools.ShowFillRates")
        .Doc("Attaches and switches the fill-rate dealers of cameras, and adds their rates up.")
        .Constructor<>()
        .Method("SetShowState", &ShowFillRates::SetShowState)
        .Names({"isShow", "camera", "overDrawShader", "computeShader"})
        .Static("GetTotalFillRate", &ShowFillRates::GetTotalFillRate)
        .Static("DrawFullScreenFill", &ShowFillRates::DrawFullScreenFill)
        .Names({"style"})
        .DocMember("In a GUI pass: each block's rounded overdraw, over the screen.")
        .Static("FullScreenCounts", &ShowFillRates::FullScreenCounts)
        .Names({"screenWidth", "screenHeight"})
        .DocMember("The numbers that DrawFullScreenFill shows, by column, then by row from the bottom.")
        .Method("IsShowing",
                [](const ShowFillRates& self, Engine::Handle<Engine::Camera> camera) {
                    const auto found = self.recordCamDic.find(camera);
                    // A record alone is not enough: a camera counts as showing only if its record
                    // also says so. One without a record gives false.
                    return found != self.recordCamDic.end() && found->second.IsShowing;
                })
        .Names({"camera"})
        .Method("DealerOf",
                [](const ShowFillRates& self, Engine::Handle<Engine::Camera> camera) {
                    const auto found = self.recordCamDic.find(camera);
                    // Returns the recorded dealer whatever its IsShowing flag says, so a result
                    // here does not mean that the camera is being shown. Null stands for a camera
                    // without a record.
                    return found != self.recordCamDic.end() ? found->second.FillRateDealer : nullptr;
                })
        .Names({"camera"});
}

void RegisterPanel(Base::TypeRegistry& types) {
    // Scripts can construct this asset holder, fill its fields and assign it to the panel's
    // OverDrawSettings field, in place of the built-in one.
    types.Class<OverDrawSettings, Engine::EngineObject>("Ilvo.Tools.OverDrawSettings")
        .Doc("The assets of the overdraw panel: the counting shader, the summing kernels, the stress image and the "
             "checker texture.")
        .Constructor<>()
        .Field("OverDrawShader", &OverDrawSettings::OverDrawShader)
        .Field("OverDrawComputerShader", &OverDrawSettings::OverDrawComputerShader)
        .Field("CloneImage", &OverDrawSettings::CloneImage)
        .Field("UvCheckerTex", &OverDrawSettings::UvCheckerTex);

    // The panel stores its choice as a plain index, not as this enum. A new draw type therefore
    // needs an entry here and one in kDrawTypeNames, whose size limits the setter of
    // currentDrawType, and the documented range of 0 to 2 has to follow.
    types
        .Enum<ENUM_DRAW_TYPE>("Ilvo.Tools.ENUM_DRAW_TYPE", {{"Batch", ENUM_DRAW_TYPE::Batch},
                                                            {"NoBatch", ENUM_DRAW_TYPE::NoBatch},
                                                            {"SameSize", ENUM_DRAW_TYPE::SameSize}})
        .Doc("The overdraw panel's draw types; they only label its button.");

    // Registered without a component base, unlike the panel that holds one, so it is a plain
    // object whose TUpdate and TOnGUI are called by its user. Line takes the same info argument as
    // TOnGUI but no rectangle.
    types.Class<FPSDrawer>("Ilvo.Tools.FPSDrawer")
        .Doc("The smoothed frame time and the screen's size, as one line of the immediate-mode GUI.")
        .Constructor<>()
        .Method("TUpdate", &FPSDrawer::TUpdate)
        .Method("TOnGUI", &FPSDrawer::TOnGUI)
        .Names({"rect", "info"})
        .Method("Line", &FPSDrawer::Line)
        .Names({"info"})
        .Field("deltaTime", &FPSDrawer::deltaTime)
        .Field("showFPS", &FPSDrawer::showFPS)
        .Field("extraMessage", &FPSDrawer::extraMessage);

    // The two range fields can be written, while the minimum and maximum draw numbers and drawNum
    // are read-only. For the shown and cached images only the counts are published, cast from the
    // containers' unsigned sizes to int, so a script can watch the lists but not change them.
    types.Class<OverDrawShowTools, Engine::Component>("Ilvo.Tools.OverDrawShowTools")
        .Doc("A developer panel beside a canvas: frame time, stress draws of images over the canvas, fill rates of "
             "every camera, per-block overdraw and the texture-coordinate checker.")
        .Field("OverDrawSettings", &OverDrawShowTools::OverDrawSettings)
        .DocMember("Loaded from the built-in \"overDrawSettings\" when it is empty at start.")
        .ReadOnly("fPSDrawer", [](const OverDrawShowTools& self) { return self.fPSDrawer; })
        .ReadOnly("showFillRates", [](const OverDrawShowTools& self) { return self.showFillRates; })
        .ReadOnly("uvChecker", [](const OverDrawShowTools& self) { return self.uvChecker; })
        .Field("showSetting", &OverDrawShowTools::showSetting)
        .Field(
            "currentDrawType", [](const OverDrawShowTools& self) { return self.currentDrawType; },
            [](OverDrawShowTools& self, int index) {
                // The size is cast to int so that the comparison stays signed. With three names, 0
                // to 2 pass while -1 and 3 throw, and since the throw comes before the assignment,
                // the former index is kept.
                if (index < 0 || index >= static_cast<int>(kDrawTypeNames.size())) {
                    throw std::out_of_range(
                        fmt::format("currentDrawType {} is no draw type: 0 to {}", index, kDrawTypeNames.size() - 1));
                }
                self.currentDrawType = index;
            })
        .DocMember("The index of the draw type that labels the button, 0 to 2 (Ilvo.Tools.ENUM_DRAW_TYPE).")
        .Field("iWidthRange", &OverDrawShowTools::iWidthRange)
        .Field("iHightRange", &OverDrawShowTools::iHightRange)
        .ReadOnly("rMinWidthDrawNum", [](const OverDrawShowTools& self) { return self.rMinWidthDrawNum; })
        .ReadOnly("rMaxWidthDrawNum", [](const OverDrawShowTools& self) { return self.rMaxWidthDrawNum; })
        .ReadOnly("rMinHeightDrawNum", [](const OverDrawShowTools& self) { return self.rMinHeightDrawNum; })
        .ReadOnly("rMaxHeightDrawNum", [](const OverDrawShowTools& self) { return self.rMaxHeightDrawNum; })
        .ReadOnly("drawNum", [](const OverDrawShowTools& self) { return self.drawNum; })
        .ReadOnly("showCount", [](const OverDrawShowTools& self) { return static_cast<int>(self.showObjects.size()); })
        .ReadOnly("cacheCount", [](const OverDrawShowTools& self) { return static_cast<int>(self.objectCache.size()); })
        .Field("showOneOverNum", &OverDrawShowTools::showOneOverNum)
        .ReadOnly("showFillRate", [](const OverDrawShowTools& self) { return self.showFillRate; })
        .Method("DrawOver", &OverDrawShowTools::DrawOver)
        .Names({"size"})
        .DocMember("What \"开始绘制\" does over a size: tiles the canvas with images.")
        .Method("Clear", &OverDrawShowTools::Clear)
        .Method("ToggleFillRate", &OverDrawShowTools::ToggleFillRate);
}

void RegisterChecker(Base::TypeRegistry& types) {
    // The single steps are published next to UvCheck, so a script can run them on one chosen
    // skeleton. As the texts below describe it, the mesh route takes two steps,
    // DoSkeletonAnimation to record and OnSkeleUpdated to apply the checker after a rebuild,
    // whereas DoSkeletonGraphic does both at once for a canvas skeleton.
    types.Class<UvChecker>("Ilvo.Tools.UvChecker")
        .Doc("Swaps the texture of every 2D skeleton on screen for a checker, and back on the second press.")
        .Constructor<>()
        .Method("UvCheck", &UvChecker::UvCheck)
        .Names({"checkTex"})
        .Method("Reset", &UvChecker::Reset)
        .Method("DoCheck", &UvChecker::DoCheck)
        .DocMember("Puts the checker on every running skeleton, as the first press does.")
        .Method("DoSkeletonAnimation", &UvChecker::DoSkeletonAnimation)
        .Names({"item"})
        .DocMember("Records a skeleton drawn as a mesh, which takes the checker from its next rebuild on.")
        .Method("DoSkeletonGraphic", &UvChecker::DoSkeletonGraphic)
        .Names({"item"})
        .DocMember("Records a skeleton on a canvas and gives it the checker.")
        .Method("OnSkeleUpdated", &UvChecker::OnSkeleUpdated)
        .Names({"skeletonRenderer"})
        .DocMember("Gives a rebuilt mesh skeleton's renderer the checker in each of its slots.")
        .ReadOnly("isCheckUv", [](const UvChecker& self) { return self.isCheckUv; })
        .ReadOnly("recordCount",
                  [](const UvChecker& self) {
                      // Adds the sizes before the cast: maps with 2, 3 and 1 entries give 6.
                      // Something held in two of the maps counts twice, so this is a number of
                      // records and not of skeletons.
                      return static_cast<int>(self.renderDic.size() + self.graphicsDic.size() +
                                              self.multRendersOverDic.size());
                  })
        .DocMember("How many records the three maps hold together: 0 once reset.");
}

void RegisterStreamingSummary(Base::TypeRegistry& types) {
    // The script name carries no Ilvo.Tools prefix, unlike the other classes registered here, and
    // scripts must use it as it stands. This is the component that the ShowTextureStreamingSum
    // helper puts on its tagged object. Summary is static, so the lines can be produced from given
    // figures without a box on screen.
    types.Class<ShowTextureStreamingSummary, Engine::Component>("ShowTextureStreamingSummary")
        .Doc("A box over the game with what the living textures take, in memory and on the GPU.")
        .Static("Summary", &ShowTextureStreamingSummary::Summary)
        .Names({"memory"})
        .DocMember("The box's lines for those figures.")
        .Field("rect", &ShowTextureStreamingSummary::rect)
        .DocMember("In pixels from the top-left corner of the screen.")
        .Field("interval", &ShowTextureStreamingSummary::interval)
        .DocMember("Seconds of real time between measures.")
        .ReadOnly("text", &ShowTextureStreamingSummary::text)
        .DocMember("The last measure, as the box shows it.");
}

}  // namespace

// A new tool needs its own call here; without one, its types stay unknown to the registry.
void RegisterDevtoolsTypes(Base::TypeRegistry& types) {
    RegisterStreamingSummary(types);
    RegisterFillRate(types);
    RegisterPanel(types);
    RegisterChecker(types);
}

}  // namespace UI
