/*
 * Enters the screen-fitting, world-marker and display-helper widgets into the type registry, under
 * the string names by which they are looked up. Three local functions each describe one group, and
 * a single public function runs them in turn. Each description is one chain of calls in which Doc
 * speaks of the type, while Names and DocMember speak of the member entered just before them, so
 * moving a member means moving its notes with it. The strings are independent of the C++ names,
 * and renaming a class or member leaves them as they were.
 */
#include "base/type_registry.h"
#include "binding/lua_reference.h"
#include "engine/scene/scene_object.h"
#include "ui/widgets/display_helpers.h"
#include "ui/widgets/screen_fit.h"
#include "ui/widgets/smooth_line.h"
#include "ui/widgets/widgets_types.h"
#include "ui/widgets/world_markers.h"

namespace UI {
namespace {

using Engine::Component;

// Members are entered in two ways here. A Property goes through a getter and a setter, so the
// setter's side effects happen on a write; a Field is the bare member, and a write to it triggers
// nothing.
void RegisterScreenFit(Base::TypeRegistry& types) {
    using Mode = ContentSizeFitterEx::FitMode;
    // The strings are paired with the constants by hand, so a mode added to the enum has no name
    // here until it gets its own entry.
    types
        .Enum<Mode>("ContentSizeFitterEx.FitMode", {{"Unconstrained", Mode::Unconstrained},
                                                    {"MinSize", Mode::MinSize},
                                                    {"PreferredSize", Mode::PreferredSize}})
        .Doc("How a content-size fitter sizes an axis: not at all, or to the minimum or preferred size.");
    // Writing a fit mode marks the layout for a rebuild through the setter. Writing minSize or
    // maxSize does not: the new limit takes effect when the fitter is next laid out.
    types.Class<ContentSizeFitterEx, Component>("ContentSizeFitterEx")
        .Doc("Sizes its rectangle to what the text, image or grid beside it asks for, between a minimum and a maximum.")
        .Property("horizontalFit", &ContentSizeFitterEx::horizontalFit, &ContentSizeFitterEx::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitterEx::verticalFit, &ContentSizeFitterEx::SetVerticalFit)
        .Field("minSize", &ContentSizeFitterEx::minSize)
        .Field("maxSize", &ContentSizeFitterEx::maxSize)
        .DocMember("Where the two clash the minimum wins: an axis whose maximum is 0 takes the minimum.");
    // LastSafeArea can be written, and it is what Refresh compares with: after a script puts a
    // different rectangle there, the next frame's Refresh sets the anchors again. GetSafeArea is
    // static and needs no component.
    types.Class<SafeAreaShow, Component>("SafeAreaShow")
        .Doc("Anchors its rectangle to the device's safe area, whenever that changes.")
        .Field("Panel", &SafeAreaShow::Panel)
        .Field("LastSafeArea", &SafeAreaShow::LastSafeArea)
        .Method("Refresh", &SafeAreaShow::Refresh)
        .Static("GetSafeArea", &SafeAreaShow::GetSafeArea)
        .DocMember("The device's safe area in screen pixels; the whole screen when it has no notch.");
    // New edges or limits show at the next Refresh, which a script can call itself instead of
    // waiting for the orientation to change. Start overwrites localPos, so a base position of the
    // script's own has to be written after it. Setting time to 0 brings the next look at the
    // orientation forward to the following frame that takes any time.
    types.Class<SafeArea, Component>("SafeArea")
        .Doc("Moves a panel in from the screen edges that it hugs by what the safe area leaves there.")
        .Field("leftAlign", &SafeArea::leftAlign)
        .Field("rightAlign", &SafeArea::rightAlign)
        .Field("topAlign", &SafeArea::topAlign)
        .Field("bottomAlign", &SafeArea::bottomAlign)
        .DocMember("With none of the four set, the edges that the panel is anchored to count.")
        .Field("time", &SafeArea::time)
        .Field("tmp", &SafeArea::tmp)
        .Field("localPos", &SafeArea::localPos)
        .Field("limit", &SafeArea::limit)
        .DocMember("The largest inset on the left, right, top and bottom; -1 for none.")
        .Field("Panel", &SafeArea::Panel)
        .Field("LastSafeArea", &SafeArea::LastSafeArea)
        .Method("Refresh", &SafeArea::Refresh);
    // No members are entered, since the component does its work once in Start and keeps no
    // settings.
    types.Class<AutoFixCanvas, Component>("UI.AutoFixCanvas")
        .Doc("Stretches its rectangle over its parent's at start.");
    // Clearing target stops the following and leaves the rectangle where it was last put.
    types.Class<SimpleFollow, Component>("UI.SimpleFollow")
        .Doc("Keeps its rectangle at another rectangle's anchored position, with an offset.")
        .Field("target", &SimpleFollow::target)
        .Field("anchorPosiOffset", &SimpleFollow::anchorPosiOffset);
}

void RegisterWorldMarkers(Base::TypeRegistry& types) {
    // The setters keep the values in range: a thickness of -2 becomes 0, which draws nothing, and
    // 100 segments become 64. Curve gives (points - 1) * segments + 1 positions, so 4 points with
    // 8 segments yield 25, and fewer than two points yield none.
    types.Class<SmoothLine, Engine::Ui::Graphic>("UI.SmoothLine")
        .Doc("A UI line of even thickness, curved smoothly through a list of points in its object's space.")
        .Property("points", &SmoothLine::Points, &SmoothLine::SetPoints)
        .Property("thickness", &SmoothLine::Thickness, &SmoothLine::SetThickness)
        .Property("segments", &SmoothLine::Segments, &SmoothLine::SetSegments)
        .DocMember("Straight pieces between two points, 1 to 64.")
        .Method("Curve", &SmoothLine::Curve);
    // The two static functions are given their camera as an argument, so they can be called
    // without an arrow component. Their names are listed in the order of the parameters.
    types.Class<UIEdgeArrow, Component>("UIEdgeArrow")
        .Doc("An arrow on a canvas's edge that points at a place in the world while that is off the canvas.")
        .Field("TargetWorldPos", &UIEdgeArrow::TargetWorldPos)
        .DocMember("Replaced for good by the point in front of the camera once it is followed.")
        .Field("CanvasRect", &UIEdgeArrow::CanvasRect)
        .Field("arrow", &UIEdgeArrow::arrow)
        .DocMember("Anchored at the canvas's bottom-left corner.")
        .Field("arrowDir", &UIEdgeArrow::arrowDir)
        .DocMember("Optional: the part whose up vector is turned towards the place.")
        .Field("Camera3D", &UIEdgeArrow::Camera3D)
        .Field("ShowArrow", &UIEdgeArrow::ShowArrow)
        .Field("corners", &UIEdgeArrow::corners)
        .Field("_05", &UIEdgeArrow::_05)
        .Method("SetWorldPos", &UIEdgeArrow::SetWorldPos)
        .Names({"pos"})
        .Method("SetCamera3D", &UIEdgeArrow::SetCamera3D)
        .Names({"cam"})
        .Static("WorldPosCameraProjected", &UIEdgeArrow::WorldPosCameraProjected)
        .Names({"camera", "worldPos"})
        .DocMember("A point behind the camera mirrored to just in front of its plane; others as they are.")
        .Static("WorldToScreenPointProjected", &UIEdgeArrow::WorldToScreenPointProjected)
        .Names({"camera", "worldPos"});
    // The two ViewPointSafeDelta values are static: a script that changes one changes it for every
    // UIWorldPosSync, not just for the component at hand.
    types.Class<UIWorldPosSync, Component>("UIWorldPosSync")
        .Doc("Keeps a UI rectangle over a place in the world while that is near enough to the view.")
        .Field("WorldPos", &UIWorldPosSync::WorldPos)
        .Field("WorldPosOffset", &UIWorldPosSync::WorldPosOffset)
        .Field("WorldTarget", &UIWorldPosSync::WorldTarget)
        .Field("RectTarget", &UIWorldPosSync::RectTarget)
        .Field("Camera3D", &UIWorldPosSync::Camera3D)
        .StaticField("ViewPointSafeDeltaX", &UIWorldPosSync::ViewPointSafeDeltaX)
        .StaticField("ViewPointSafeDeltaY", &UIWorldPosSync::ViewPointSafeDeltaY)
        .Field("isInScreen", &UIWorldPosSync::isInScreen)
        .Static("WorldPosToScreenPos", &UIWorldPosSync::WorldPosToScreenPos)
        .Names({"Cam", "worldPos"})
        .DocMember("True and the place in UI units when it is ahead of the camera and within the view's margins.");
    // RoadNodeList is a bare field, so changing it does not in itself tell the line;
    // SyncRenderData is the call that passes the nodes on.
    types.Class<UIChapterRoadMap, Component>("UI.UIChapterRoadMap")
        .Doc("The nodes of a chapter map's road, drawn by the SmoothLine beside it, and their places in the world.")
        .Field("RoadNodeList", &UIChapterRoadMap::RoadNodeList)
        .Method("GetNodeNumber", &UIChapterRoadMap::GetNodeNumber)
        .Method("GetWorldNodePos", &UIChapterRoadMap::GetWorldNodePos)
        .Method("GetWorldNodePosLuaTable", &UIChapterRoadMap::GetWorldNodePosLuaTable)
        .Method("SyncRenderData", &UIChapterRoadMap::SyncRenderData)
        .DocMember("Hands the nodes to the line.")
        .Method("GetRectTransform", &UIChapterRoadMap::GetRectTransform)
        .Method("GetLineRenderer", &UIChapterRoadMap::GetLineRenderer);
}

// Types are compared by the address of their registry entry, which makes the match exact: asking
// for a base class does not find settings of a class derived from it. The result shares ownership
// with the profile, so changes made through it are changes to the profile's own settings.
std::shared_ptr<Engine::PostEffectSettings> SettingOfClass(const Engine::PostProfile& profile,
                                                           const Base::TypeInfo& type) {
    // The list may hold null entries, and the test for them has to come before the dereference.
    // From a null followed by two settings of the wanted class, the first of the two is taken.
    const auto found = std::ranges::find_if(
        profile.settings, [&](const auto& settings) { return settings && &Base::Types().Of(*settings) == &type; });
    // An empty list ends here too, with a null pointer that scripts see as nil.
    return found != profile.settings.end() ? *found : nullptr;
}

void RegisterDisplayHelpers(Base::TypeRegistry& types) {
    // The material is entered without a setter: a script can fetch it and work on it, but cannot
    // put another in its place through this entry.
    types.Class<UIStencilSet, Component>("UIStencilSet")
        .Doc("Has the canvas draw a renderer inside masked UI among its graphics, clipped by the masks above.")
        .Field("m_StencilValue", &UIStencilSet::m_StencilValue)
        .ReadOnly("material", &UIStencilSet::material)
        .DocMember("The renderer's own material, which the stencil test is written to; nil without a renderer.")
        .Method("ModifiedMaterial", &UIStencilSet::ModifiedMaterial);
    types.Record<HelperElement>("HelperElement")
        .Doc("An object whose graphic takes one colour while selected and another while not.")
        .Field("selected", &HelperElement::selected)
        .Field("unselect", &HelperElement::unselect)
        .Field("target", &HelperElement::target);
    // The selected state comes from the caller as an argument here, whereas ToggleHelper below
    // takes it from a toggle once InitListener has run.
    types.Class<SelectHelper, Component>("SelectHelper")
        .Doc("Tints a list of objects' graphics by whether something is selected.")
        .Field("targetList", &SelectHelper::targetList)
        .Method("SetSelectColor", &SelectHelper::SetSelectColor)
        .Names({"value"});
    types.Class<ToggleHelper, Component>("ToggleHelper")
        .Doc("Tints a list of objects' graphics by the state of the toggle beside it.")
        .Field("targetList", &ToggleHelper::targetList)
        .Field("toggle", &ToggleHelper::toggle)
        .Method("InitListener", &ToggleHelper::InitListener)
        .DocMember("Finds the toggle beside it and follows its switches.")
        .Method("SetToggleSelectColor", &ToggleHelper::SetToggleSelectColor)
        .Names({"value"});
    // GetSetting is bound to the local function above and not to a member of PostProcessEx, which
    // serves here as the name that scripts call it by.
    types.Class<PostProcessEx>("PostProcessEx")
        .Doc("Looks up settings in a post-processing profile.")
        .Static("GetSetting", &SettingOfClass)
        .Names({"profile", "type"})
        .DocMember("The first settings of exactly that class, such as Engine.ColorAdjustments; nil when none.");
    // Neither type enters members of its own, so there is nothing to configure on them.
    types.Class<UIRaycastDrawline, Component>("UIRaycastDrawline").Doc("A marker on templates, without behaviour.");
    types.Class<TestCompression, Component>("TestCompression").Doc("A marker on templates, without behaviour.");

    // "_Silder" is a property name looked up in the material, so its spelling has to agree with
    // the material's and cannot be corrected in one place alone.
    types.Class<CircleMask, Component>("UI.CircleMask")
        .Doc("Cuts a circle out of its image through the material's \"_Center\" and \"_Silder\".")
        .Field("mat", &CircleMask::mat)
        .Field("x", &CircleMask::x)
        .Field("y", &CircleMask::y)
        .Field("Radius", &CircleMask::Radius)
        .Method("SetPos", &CircleMask::SetPos)
        .Names({"x", "y"})
        .Method("SetRadius", &CircleMask::SetRadius)
        .Names({"r"});
    // Init has to come before GetSprite, because the lookup goes to the table and not to the
    // Sprites list. The type's spelling is part of its registered name, so scripts have to use it
    // as it stands.
    types.Class<SpriteRefrence, Component>("UI.SpriteRefrence")
        .Doc("Sprites by name, from a list; Init builds the table.")
        .Field("Sprites", &SpriteRefrence::Sprites)
        .Method("Init", &SpriteRefrence::Init)
        .Method("GetSprite", &SpriteRefrence::GetSprite)
        .Names({"name"})
        .DocMember("Nil, after an error in the log, for a name that is not in the table.");
    using enum ElementType;
    // The constants stand without a qualifier thanks to the using-declaration above. The compiler
    // checks that each constant exists, but not that the string beside it matches, so a swapped
    // pair would go unnoticed.
    types
        .Enum<ElementType>("UI.ElementType", {{"TRANSFORM", TRANSFORM},
                                              {"TEXT", TEXT},
                                              {"TEXTMESH", TEXTMESH},
                                              {"BUTTON", BUTTON},
                                              {"VBUTTON", VBUTTON},
                                              {"VSTICK", VSTICK},
                                              {"IMAGE", IMAGE},
                                              {"RAWIMAGE", RAWIMAGE},
                                              {"CANVAS", CANVAS},
                                              {"SLIDER", SLIDER},
                                              {"DROPDOWN", DROPDOWN},
                                              {"GRID", GRID},
                                              {"INPUTFIELD", INPUTFIELD},
                                              {"GAMEOBJECT", GAMEOBJECT}})
        .Doc("The kinds of a screen's named elements.");
    types.Record<UIElement>("UI.UIElement")
        .Doc("One named element of a screen.")
        .Field("type", &UIElement::type)
        .Field("name", &UIElement::name)
        .Field("reference", &UIElement::reference);
    // No lookup by name is entered, so a script that wants one element goes through uiElements and
    // compares the names itself.
    types.Class<UIFacade, Component>("UI.UIFacade")
        .Doc("A screen's named elements, for scripts to read.")
        .Field("uiName", &UIFacade::uiName)
        .Field("uiElements", &UIFacade::uiElements);
}

}  // namespace

// The one function here that other source files can call. Types do not enter themselves: a new
// widget has to be added to one of these groups, or to a new group that is called from here.
void RegisterScreenWidgetsTypes(Base::TypeRegistry& types) {
    RegisterScreenFit(types);
    RegisterWorldMarkers(types);
    RegisterDisplayHelpers(types);
}

}  // namespace UI
