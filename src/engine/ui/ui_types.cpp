/*
 * Describes the UI's C++ types and functions to the type registry under dotted names, with a line
 * of documentation for each type and namespace. `RegisterUiTypes` is the way in and calls one
 * function for each area, all of them given the same registry. Most entries bind a name to a
 * getter and a setter, and some straight to a data member, which is then written without any
 * setter running. The names are strings of their own, so renaming a C++ member leaves them as they
 * are, and changing a string changes what users of the registry must write.
 */
#include "engine/ui/ui_types.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/events.h"
#include "engine/ui/gui.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets/widget_types.h"

namespace Engine::Ui {
namespace {

// Several names lead to the same value. `pin` and `pivot` both read `Pivot`, but writing goes
// through `Pin` or `SetPivot`; likewise `stretch` reads `OffsetMin`, as `offsetMin` does, and
// writes through `Stretch`. What is read from `pin` or `stretch` is therefore the pivot or the
// lower offset, not a record of the last call.
void RegisterRectTransform(Base::TypeRegistry& types) {
    // This name has no "Ui" in it although the type is in `Engine::Ui`: registered names need not
    // follow the C++ namespaces.
    types.Class<RectTransform, Component>("Engine.RectTransform")
        .Doc("Gives a UI object a rectangle, laid out inside its parent's by anchors, pivot and size.")
        .Field("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Field("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
        .Property("size", &RectTransform::Size, &RectTransform::SetSize)
        .Property("pin", &RectTransform::Pivot, &RectTransform::Pin)
        .Property("stretch", &RectTransform::OffsetMin, &RectTransform::Stretch)
        .ReadOnly("rect", &RectTransform::LocalRect)
        .ReadOnly("worldCorners", &RectTransform::WorldCorners)
        .Event("onResized", &RectTransform::onResized);
}

// Also registers what works along with a canvas: groups, ray casters, masks and the base of the
// graphics. The enums come ahead of `Canvas`, whose `space` and `fit` take them.
void RegisterCanvas(Base::TypeRegistry& types) {
    types
        .Enum<CanvasSpace>(
            "Engine.Ui.CanvasSpace",
            {{"Screen", CanvasSpace::Screen}, {"Camera", CanvasSpace::Camera}, {"World", CanvasSpace::World}})
        .Doc("Where a canvas draws: over the screen, before a camera or in the world.");
    types
        .Enum<CanvasFit>("Engine.Ui.CanvasFit", {{"Inside", CanvasFit::Inside},
                                                 {"Cover", CanvasFit::Cover},
                                                 {"Width", CanvasFit::Width},
                                                 {"Height", CanvasFit::Height}})
        .Doc("Which sides of the reference size decide a canvas's scale.");
    // `sortingOrder`, `worldDensity` and `shaderChannels` are bound to the members themselves, so
    // the canvas is not told when they are written. A value that has to trigger work on a change
    // needs a getter and a setter here, as `fit` has. `OnWillPrepare` is called during
    // registration, and what it returns is handed over as the event.
    types.Class<Canvas, Component>("Engine.Ui.Canvas")
        .Doc("Draws the UI graphics below it, in screen or world space.")
        .Field("space", &Canvas::Space, &Canvas::SetSpace)
        .Field("camera", &Canvas::GetCamera, &Canvas::SetCamera)
        .Field("distance", &Canvas::Distance, &Canvas::SetDistance)
        .Field("referenceSize", &Canvas::ReferenceSize, &Canvas::SetReferenceSize)
        .Field("fit", &Canvas::Fit, &Canvas::SetFit)
        .Field("ownsOrder", &Canvas::OwnsOrder, &Canvas::SetOwnsOrder)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("worldDensity", &Canvas::worldDensity)
        .Field("shaderChannels", &Canvas::shaderChannels)
        .ReadOnly("root", &Canvas::Root)
        .ReadOnly("scale", &Canvas::Scale)
        .ReadOnly("drawCount", &Canvas::DrawCount)
        .Method("ToScreen", &Canvas::ToScreen)
        .StaticEvent("onWillPrepare", Canvas::OnWillPrepare());

    types.Class<Group, Component>("Engine.Ui.Group")
        .Doc("Fades, locks or lets pointers through everything at and below its object.")
        .Field("alpha", &Group::Alpha, &Group::SetAlpha)
        .Field("catchesPointer", &Group::CatchesPointer, &Group::SetCatchesPointer)
        .Field("interactable", &Group::IsInteractable, &Group::SetInteractable);

    // Has no settings of its own to register; being there and being enabled is all that counts.
    types.Class<RayCaster, Component>("Engine.Ui.RayCaster")
        .Doc("Lets pointers reach the graphics at and below its object while enabled; disabled, they pass through.");

    types.Class<Mask, Component>("Engine.Ui.Mask")
        .Doc("Clips everything below its object, drawing and pointers, to the shape of the graphic beside it.")
        .Field("showMaskGraphic", &Mask::ShowMaskGraphic, &Mask::SetShowMaskGraphic);

    // Already registered when `RegisterUiTypes` goes on to the widgets, as this function runs
    // before `RegisterWidgetTypes`. `catchesPointer` is a plain member here, whereas the one in
    // `Group` goes through a setter.
    types.Class<Graphic, Component>("Engine.Ui.Graphic")
        .Doc("Something that a canvas draws; the base of images, panels and texts.")
        .Field("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Field("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Field("catchesPointer", &Graphic::catchesPointer)
        .ReadOnly("rectTransform", &Graphic::GetRect)
        .ReadOnly("canvas", &Graphic::GetCanvas)
        .ReadOnly("stencilDepth", &Graphic::StencilDepth)
        .Method("MarkStale", &Graphic::MarkStale);
}

// The `using enum` lets the table name the kinds without `EventKind::`, and only inside this
// function. A new kind has to be added to the table by hand, or it has no registered name.
// `Pointer` is registered without a base, unlike the components, and all its values are read-only
// except `mayClick`, which is a property so that a handler can change it.
void RegisterEvents(Base::TypeRegistry& types) {
    using enum EventKind;
    // clang-format off
    types.Enum<EventKind>("Engine.Ui.EventKind", {
        {"Enter", Enter}, {"Exit", Exit}, {"Down", Down}, {"Up", Up}, {"Click", Click},
        {"BeginDrag", BeginDrag}, {"Drag", Drag}, {"EndDrag", EndDrag}, {"Scroll", Scroll},
        {"Focus", Focus}, {"Blur", Blur}, {"Typing", Typing}, {"Submit", Submit}}).Doc("The kinds of pointer and focus event.");
    // clang-format on

    types.Class<Pointer>("Engine.Ui.Pointer")
        .Doc("A pointer as the handlers of its events see it: one for each finger.")
        .ReadOnly("finger", &Pointer::finger)
        .ReadOnly("position", &Pointer::position)
        .ReadOnly("delta", &Pointer::delta)
        .ReadOnly("pressPosition", &Pointer::pressPosition)
        .ReadOnly("scroll", &Pointer::scroll)
        .ReadOnly("hovered", &Pointer::hovered)
        .ReadOnly("pressed", &Pointer::pressed)
        .ReadOnly("dragging", &Pointer::dragging)
        .Property("mayClick", &Pointer::mayClick)
        .Method("PositionIn", &Pointer::PositionIn);

    types.Class<EventRelay, Component>("Engine.Ui.EventRelay")
        .Doc("Hands its object's UI events to script functions.")
        .Method("Add", &EventRelay::Add)
        .Method("Clear", &EventRelay::Clear);

    // These are free functions, not members of a class, so they are registered in a namespace.
    // `focused` looks like a value but runs `Focused` when read and `SetFocused` when written.
    types.Namespace("Engine.Ui.Events")
        .Doc(
            "The UI's event system: the focused object, what lies under a point, and whether a pointer is over the UI.")
        .StaticProperty("focused", &Focused, &SetFocused)
        .Static("ObjectsAt", &ObjectsAt)
        .Static("IsPointerOverUi", &IsPointerOverUi)
        .Static("ScreenCentre", &ScreenCentre)
        .Static("FindReceiver", &FindReceiver)
        .Static("Send", &Send);
}

// Lets the registry pass a handle where the layout function takes a reference. The handle is
// dereferenced without a check, so it must not be null.
void MarkForRebuild(Handle<RectTransform> rect) {
    MarkLayoutForRebuild(*rect);
}

// Takes a handle for the same reason and under the same condition, but does the work at once
// instead of leaving it to the pass before drawing.
void RebuildNow(Handle<RectTransform> rect) {
    RebuildLayoutNow(*rect);
}

void RegisterLayout(Base::TypeRegistry& types) {
    types.Namespace("Engine.Ui.Layout")
        .Doc("Rebuilds of the layouts that place UI objects, which otherwise run once a frame before drawing.")
        .Static("MarkForRebuild", &MarkForRebuild)
        .Static("RebuildNow", &RebuildNow);
    // Each side is a bare data member, in contrast to `GridLayout` below, where every field has a
    // setter.
    types.Record<Padding>("Engine.Ui.Padding")
        .Doc("Space kept free inside a rectangle, in units, on each side.")
        .Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
    types.Enum<GridAxis>("Engine.Ui.GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}})
        .Doc("Which way a grid places its next child: along a row or down a column.");
    // The registered names repeat the enumerators one by one. With `Flexible` neither count is
    // fixed; the other two say whether `constraintCount` is meant for columns or for rows.
    types
        .Enum<GridConstraint>("Engine.Ui.GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                                           {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                           {"FixedRowCount", GridConstraint::FixedRowCount}})
        .Doc("What decides a grid's number of columns.");
    types.Class<GridLayout, Component>("Engine.Ui.GridLayout")
        .Doc("Places the active children of its object in equal cells, row after row or column after column.")
        .Field("cellSize", &GridLayout::CellSize, &GridLayout::SetCellSize)
        .Field("spacing", &GridLayout::Spacing, &GridLayout::SetSpacing)
        .Field("padding", &GridLayout::GetPadding, &GridLayout::SetPadding)
        .Field("startAxis", &GridLayout::StartAxis, &GridLayout::SetStartAxis)
        .Field("constraint", &GridLayout::Constraint, &GridLayout::SetConstraint)
        .Field("constraintCount", &GridLayout::ConstraintCount, &GridLayout::SetConstraintCount);
}

// The two records come before the functions that draw. `Style` describes one look, and `Skin` has
// an entry for each of four kinds of element, so a fifth kind needs a field here as well as in the
// struct.
void RegisterGui(Base::TypeRegistry& types) {
    types.Record<Gui::Style>("Engine.GuiStyle")
        .Doc("How the immediate-mode GUI draws text: font, size, colour, alignment and wrapping.")
        .Field("font", &Gui::Style::font)
        .Field("fontSize", &Gui::Style::fontSize)
        .Field("bold", &Gui::Style::bold)
        .Field("wrap", &Gui::Style::wrap)
        .Field("color", &Gui::Style::color)
        .Field("align", &Gui::Style::align)
        .Field("background", &Gui::Style::background);

    types.Record<Gui::Skin>("Engine.GuiSkin")
        .Doc("The style that each kind of immediate-mode GUI element has when nothing else is asked for.")
        .Field("label", &Gui::Skin::label)
        .Field("box", &Gui::Skin::box)
        .Field("button", &Gui::Skin::button)
        .Field("window", &Gui::Skin::window);

    // An empty map, given as the default for the last argument of `Label`, `Box`, `Button` and
    // `Window`, so that a caller with no special wishes can leave it out. `DragWindow` has a
    // default-constructed `Value` in that place, not a map. Below, `skin` is registered with a
    // getter alone, while `color` has a setter too.
    const Base::Value plain{Base::Value::Map()};
    types.Namespace("Engine.Gui")
        .Doc("The immediate-mode GUI, drawn each frame: labels, boxes, buttons and draggable windows.")
        .StaticProperty("skin", &Gui::CurrentSkin)
        .StaticProperty("color", &Gui::GetColor, &Gui::SetColor)
        .Static("Label", &Gui::Label, {plain})
        .Static("Box", &Gui::Box, {plain})
        .Static("Button", &Gui::Button, {plain})
        .Static("Window", &Gui::Window, {plain})
        .Static("DragWindow", &Gui::DragWindow, {Base::Value()});
}

}  // namespace
}  // namespace Engine::Ui

// The other functions here, apart from `RegisterWidgetTypes`, are in an unnamed namespace, so
// nothing outside can call them: a new one has no effect until it is added to this list. As the
// definition is written with its qualified name outside the namespace, `Engine` must already
// declare it, and a changed signature has to be changed there too.
void Engine::RegisterUiTypes(Base::TypeRegistry& types) {
    Ui::RegisterRectTransform(types);
    Ui::RegisterCanvas(types);
    Ui::RegisterEvents(types);
    Ui::RegisterWidgetTypes(types);
    Ui::RegisterLayout(types);
    Ui::RegisterGui(types);
}
