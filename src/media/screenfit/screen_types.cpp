/*
 * Describes the screen-fitting, camera, post-processing and touch classes to the type registry
 * under their full dotted names. RegisterScreenTypes is the entry and runs three local helpers,
 * one for each group. Some entries expose variables directly and others expose methods, and the
 * difference matters: writing a variable only stores a value, while the matching method may also
 * apply it. Several of the variables are static, so a write through the registry is seen by all
 * C++ code that reads them.
 */
#include "media/screenfit/screen_types.h"

#include "base/type_registry.h"
#include "media/camera/post_processing_ctrl.h"
#include "media/input/screen_toucher.h"
#include "media/screenfit/camera_fit.h"
#include "media/screenfit/resolution_adapter.h"
#include "media/screenfit/resolution_fitter.h"

namespace Framework::Utils::EngineEx {
namespace {

using Engine::Component;
using Engine::Vector2;

void RegisterFitter(Base::TypeRegistry& types) {
    using enum ResolutionFitType;
    // Names and values are listed by hand, so a new enumerator in the header stays unregistered
    // until it is added here. The using enum lines put the enumerators of three enums into one
    // scope, which compiles only while they have no name in common.
    types
        .Enum<ResolutionFitType>("Framework.Utils.EngineEx.ResolutionFitType", {{"UNKNOWN", UNKNOWN},
                                                                                {"LessThan_4_3", LessThan_4_3},
                                                                                {"Approach_4_3", Approach_4_3},
                                                                                {"Approach_3_2", Approach_3_2},
                                                                                {"Approach_16_9", Approach_16_9},
                                                                                {"Approach_2_1", Approach_2_1},
                                                                                {"Greater_2_1", Greater_2_1}})
        .Doc("The shapes of screen that the fitter tells apart.");
    using enum ResolutionFit_CameraType;
    types
        .Enum<ResolutionFit_CameraType>("Framework.Utils.EngineEx.ResolutionFit_CameraType",
                                        {{"Home", Home}, {"Table", Table}, {"Battle", Battle}})
        .Doc("The kinds of camera that the screen fit knows.");
    using enum UI::e_Type_Resolution;
    types.Enum<UI::e_Type_Resolution>("UI.e_Type_Resolution", {{"Reguler", Reguler}, {"Pad", Pad}})
        .Doc("The kinds of screen: regular or pad.");
    // The static field type is bound to UI::resolutionType, a variable of the namespace and not a
    // member of the adapter, so one value serves all adapters. An adapter reads it in Start; one
    // that has already started keeps its layout until Show is called. ResolutionFitter::Init
    // overwrites it.
    types.Class<UI::ResolutionAdapter, Engine::Component>("UI.ResolutionAdapter")
        .Doc("Switches a rectangle between a regular and a pad layout, by the kind of screen.")
        .StaticField("type", &UI::resolutionType)
        .DocMember("The kind of screen that the UI is laid out for; adapters read it when they start.")
        .Field("trans", &UI::ResolutionAdapter::trans)
        .Field("m_src_Pos", &UI::ResolutionAdapter::m_src_Pos)
        .Field("m_src_Width", &UI::ResolutionAdapter::m_src_Width)
        .Field("m_src_Height", &UI::ResolutionAdapter::m_src_Height)
        .Field("m_src_Scale", &UI::ResolutionAdapter::m_src_Scale)
        .Field("m_Pad_Pos", &UI::ResolutionAdapter::m_Pad_Pos)
        .Field("m_Pad_Width", &UI::ResolutionAdapter::m_Pad_Width)
        .Field("m_Pad_Height", &UI::ResolutionAdapter::m_Pad_Height)
        .Field("m_Pad_Scale", &UI::ResolutionAdapter::m_Pad_Scale)
        .Method("Show", &UI::ResolutionAdapter::Show)
        .Names({"applyType"})
        .DocMember("Applies the regular layout for 0, the pad one for any other value.")
        .Method("Apply", &UI::ResolutionAdapter::Apply)
        .Names({"applyType"})
        .DocMember("Records the rectangle's place, size and scale as the regular (0) or pad layout.");

    // Init sets both fields from one measurement, but writing one of them by name does not update
    // the other. The ratio drives VirtualCameraScreenFit, and the type drives ResolutionScale.
    // GetCurrentResolutionTypeInt gives the same class as a number: a ratio of 1.78 is above 1.65
    // but not 1.9, so it is Approach_16_9, or 4.
    types.Class<ResolutionFitter>("Framework.Utils.EngineEx.ResolutionFitter")
        .Doc("The shape of the screen, as found at start.")
        .StaticField("m_fitType", &ResolutionFitter::m_fitType)
        .StaticField("m_fit_ratio", &ResolutionFitter::m_fit_ratio)
        .Static("Init", &ResolutionFitter::Init)
        .Static("GetCurrentResolutionType", &ResolutionFitter::GetCurrentResolutionType)
        .Static("GetCurrentResolutionTypeInt", &ResolutionFitter::GetCurrentResolutionTypeInt)
        .Static("GetCurrentResolutionRatio", &ResolutionFitter::GetCurrentResolutionRatio)
        .Static("GetCurrentCanvasScaler", &ResolutionFitter::GetCurrentCanvasScaler)
        .Static("GetCurrentAdjustForwardDist", &ResolutionFitter::GetCurrentAdjustForwardDist);
}

void RegisterCameraParts(Base::TypeRegistry& types) {
    // Both positions are read once, in OnCreate, so a later write to these fields does not move
    // the object.
    types.Class<ResolutionUpdateCamera, Component>("Framework.Utils.EngineEx.ResolutionUpdateCamera")
        .Doc("Places its object between two positions by the shape of the screen.")
        .Field("Pos_Greater_16_9", &ResolutionUpdateCamera::Pos_Greater_16_9)
        .Field("Pos_Smaller_4_3", &ResolutionUpdateCamera::Pos_Smaller_4_3);

    // Before Start, the fields and the methods have the same effect, since Start applies whatever
    // is stored. After it, writing fit_position_11 or fit_fov_11 changes nothing on the camera;
    // the methods store the value and fit the camera at once.
    types.Class<VirtualCameraScreenFit, Component>("Framework.Utils.EngineEx.VirtualCameraScreenFit")
        .Doc("Fits its object's camera mount to the shape of the screen.")
        .Field("fit_position_11", &VirtualCameraScreenFit::fit_position_11)
        .Field("fit_fov_11", &VirtualCameraScreenFit::fit_fov_11)
        .Method("SetScreenFitPosition", &VirtualCameraScreenFit::SetScreenFitPosition)
        .Method("SetScreenFitFov", &VirtualCameraScreenFit::SetScreenFitFov);

    // The three limits are static and go back to their initial values at shutdown. Those values
    // agree with each other, as 975 / 450 equals 13 / 6, so a change to one usually calls for a
    // change to the others.
    types.Class<StrictWindowSizeController, Component>("Framework.Utils.EngineEx.StrictWindowSizeController")
        .Doc("The shape and least size that a window should keep.")
        .StaticField("aspectRatio", &StrictWindowSizeController::aspectRatio)
        .StaticField("minWidth", &StrictWindowSizeController::minWidth)
        .StaticField("minHeight", &StrictWindowSizeController::minHeight);

    // The two switches and their setters are static and belong to the whole class, whereas Reflush
    // and SetAntialiasing are called on one component.
    types.Class<PostProcessingCtrl, Component>("Framework.Utils.EngineEx.PostProcessingCtrl")
        .Doc("Makes its object's post effects obey the game's switch.")
        .StaticField("PostProcessingEnable", &PostProcessingCtrl::PostProcessingEnable)
        .StaticField("PostProcessingEnableAntialiasing", &PostProcessingCtrl::PostProcessingEnableAntialiasing)
        .Static("SetPostProcessingActive", &PostProcessingCtrl::SetPostProcessingActive)
        .Static("SetPostProcessingAntialiasing", &PostProcessingCtrl::SetPostProcessingAntialiasing)
        .Method("Reflush", &PostProcessingCtrl::Reflush)
        .Method("SetAntialiasing", &PostProcessingCtrl::SetAntialiasing);
}

void RegisterToucher(Base::TypeRegistry& types) {
    // IsPointerOverUIObject is overloaded, so its bare address would be ambiguous; Select picks
    // each version by its exact signature, including const. Both share one registered name and
    // differ in their arguments, an int and a position or a position alone.
    types.Class<ScreenToucher, Component>("Framework.Utils.EngineEx.ScreenToucher")
        .Doc("Turns each frame's touches into the screen-touch notifications.")
        .ReadOnly("_pointerDownPosi", &ScreenToucher::PointerDownPositions)
        .ReadOnly("_pointerDownPosiIgnoreUI", &ScreenToucher::PointerDownPositionsIgnoreUI)
        .ReadOnly("_tempMovePosi", &ScreenToucher::MovePositions)
        .Method("Clear", &ScreenToucher::Clear)
        .Method("IsPointerOverUIObject", Base::Select<bool(int, Vector2) const>(&ScreenToucher::IsPointerOverUIObject))
        .Method("IsPointerOverUIObject", Base::Select<bool(Vector2) const>(&ScreenToucher::IsPointerOverUIObject));
}

}  // namespace

void RegisterScreenTypes(Base::TypeRegistry& types) {
    RegisterFitter(types);
    RegisterCameraParts(types);
    RegisterToucher(types);
}

}  // namespace Framework::Utils::EngineEx
