/*
 * Describes the widgets to a type registry, so that their members, methods and events can be
 * reached by name. `RegisterWidgetTypes` runs the private functions one group of widgets at a
 * time, and the registry handed to them is the state they share. A member is bound either through
 * a getter and a setter, so that a write has the same effects as a call from C++, or straight to a
 * data member, where a write runs no code of the widget. Fonts also get an asset importer on the
 * way.
 */
#include "engine/ui/widgets/widget_types.h"

#include "engine/assets/importer.h"
#include "engine/tweens/tween.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/skeleton_graphic.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace Engine::Ui {
namespace {

void RegisterImages(Base::TypeRegistry& types) {
    // Each value is paired with its name as text, and the pairs are written by hand: a value added
    // to the C++ enum has no name here until it gets a pair of its own.
    types
        .Enum<ImageMode>("Engine.Ui.ImageMode",
                         {{"Simple", ImageMode::Simple}, {"Sliced", ImageMode::Sliced}, {"Filled", ImageMode::Filled}})
        .Doc("How an image lays out its sprite.");
    types
        .Enum<FillDirection>("Engine.Ui.FillDirection", {{"Right", FillDirection::Right},
                                                         {"Left", FillDirection::Left},
                                                         {"Up", FillDirection::Up},
                                                         {"Down", FillDirection::Down},
                                                         {"Clockwise", FillDirection::Clockwise},
                                                         {"Anticlockwise", FillDirection::Anticlockwise}})
        .Doc("Which way a filled image fills.");
    // The fields go through getters and setters, so a write by name runs the same code in `Image`
    // as a call from C++. A new field that has to update the widget needs a setter too, since a
    // bare data member would change without the widget being told.
    types.Class<Image, Graphic>("Engine.Ui.Image")
        .Doc("Shows a sprite, simple, sliced or filled.")
        .Field("sprite", &Image::GetSprite, &Image::SetSprite)
        .Field("mode", &Image::Mode, &Image::SetMode)
        .Field("keepsAspect", &Image::KeepsAspect, &Image::SetKeepsAspect)
        .Field("fillDirection", &Image::GetFillDirection, &Image::SetFillDirection)
        .Field("fill", &Image::Fill, &Image::SetFill)
        .Method("SizeToSprite", &Image::SizeToSprite);

    // The override map is not handed out as a whole. It is set, looked up, counted and cleared
    // through four separate members, so a caller by name never holds a reference into it.
    // `mainTexture` is read-only: what it shows is steered through the other members.
    types.Class<SkeletonGraphic, Graphic>("Engine.Ui.SkeletonGraphic")
        .Doc("A 2D skeleton on a canvas, drawn from its override texture, else from its first atlas page through "
             "its override map.")
        .StaticProperty("all", &SkeletonGraphic::All)
        .Field("data", &SkeletonGraphic::GetData, &SkeletonGraphic::SetData)
        .Field("overrideTexture", &SkeletonGraphic::OverrideTexture, &SkeletonGraphic::SetOverrideTexture)
        .ReadOnly("mainTexture", &SkeletonGraphic::MainTexture)
        .Method("SetTextureOverride", &SkeletonGraphic::SetTextureOverride)
        .Names({"from", "to"})
        .Method("GetTextureOverride",
                [](const SkeletonGraphic& self, Handle<Texture> from) {
                    // Looking up with `find` leaves the map as it is, and a texture without an
                    // entry gives an empty handle. With a single entry from A to B, asking for A
                    // returns B, while asking for C returns an empty handle and not C itself. The
                    // iterator is used after this statement, so `TextureOverrides` has to return a
                    // reference to the widget's own map and not a copy.
                    const auto found = self.TextureOverrides().find(from);
                    return found != self.TextureOverrides().end() ? found->second : Handle<Texture>();
                })
        .Names({"from"})
        .ReadOnly("textureOverrideCount",
                  [](const SkeletonGraphic& self) { return static_cast<int>(self.TextureOverrides().size()); })
        .Method("ClearTextureOverrides", &SkeletonGraphic::ClearTextureOverrides);

    // A raw image derives from `Graphic` and not from `Image`, so the sprite, mode and fill fields
    // above do not exist on it.
    types.Class<RawImage, Graphic>("Engine.Ui.RawImage")
        .Doc("Shows any texture, or a part of it.")
        .Field("texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Field("uv", &RawImage::Uv, &RawImage::SetUv);

    types.Class<Panel, Graphic>("Engine.Ui.Panel")
        .Doc("A rounded rectangle with a gradient, a border and a shadow, without art.")
        .Field("radius", &Panel::Radius, &Panel::SetRadius)
        .Field("bottomColor", &Panel::BottomColor, &Panel::SetBottomColor)
        .Field("borderWidth", &Panel::BorderWidth, &Panel::SetBorderWidth)
        .Field("borderColor", &Panel::BorderColor, &Panel::SetBorderColor)
        .Field("shadowColor", &Panel::ShadowColor, &Panel::SetShadowColor)
        .Field("shadowOffset", &Panel::ShadowOffset, &Panel::SetShadowOffset)
        .Field("shadowBlur", &Panel::ShadowBlur, &Panel::SetShadowBlur);
}

/// Makes one member of a text's style a field of the text.
template <class T>
void AddStyleField(Base::TypeBuilder<Text>& text, std::string_view name, T TextStyle::*member) {
    // A text hands out and takes its style as a whole, so a write to one field reads the present
    // style, changes one member of the copy and sets it all again. Writing `bold`, for example,
    // calls `SetStyle` with the font, size and other members as they were. Setting several fields
    // in a row therefore calls `SetStyle` once for each of them.
    const auto set = [member](Text& self, T value) {
        TextStyle style = self.Style();
        style.*member = value;
        self.SetStyle(style);
    };
    // Both lambdas capture the member pointer by value, because the registry keeps them after this
    // function has returned.
    text.Field(
        name, [member](const Text& self) { return self.Style().*member; }, set);
}

void RegisterText(Base::TypeRegistry& types) {
    // `default` is asked of the type and not of a particular font, and has no setter here.
    types.Class<Font, EngineObject>("Engine.Ui.Font")
        .Doc("A scalable typeface.")
        .StaticProperty("default", &Font::Default);
    // The importer is registered apart from the type registry, so calling this function has an
    // effect beyond `types`. The font is created from a string of its own, and does not depend on
    // the asset file's bytes staying in memory.
    AddImporter<Font>({".ttf", ".otf", ".ttc"}, [](AssetFile& file) { file.Create<Font>(std::string(file.Bytes())); });

    using enum Align;
    // clang-format off
    types.Enum<Align>("Engine.Ui.Align", {
        {"TopLeft", TopLeft}, {"Top", Top}, {"TopRight", TopRight},
        {"Left", Left}, {"Center", Center}, {"Right", Right},
        {"BottomLeft", BottomLeft}, {"Bottom", Bottom}, {"BottomRight", BottomRight}}).Doc("Where text sits in its rectangle.");
    // clang-format on

    types
        .Enum<TextScramble>("Engine.Ui.TextScramble", {{"None", TextScramble::None},
                                                       {"All", TextScramble::All},
                                                       {"Uppercase", TextScramble::Uppercase},
                                                       {"Lowercase", TextScramble::Lowercase},
                                                       {"Numerals", TextScramble::Numerals}})
        .Doc("What a typed text shows in place of the letters still to come.");
    // The builder is kept in a variable, where the other classes use one chain of calls, because
    // `AddStyleField` has to add more fields to the same type afterwards.
    auto text = types.Class<Text, Graphic>("Engine.Ui.Text")
                    .Doc("UTF-8 text in a rectangle, with colour markup, wrapping and best fit.");
    // The values in braces after a method are defaults for its last parameters, and `Names` lists
    // all of them in order. `Type` has four names and two defaults, so `rich` is true and
    // `scramble` is "None" unless given, while `text` and `seconds` must be passed. `FindLink` has
    // one default, an empty value for `camera`. A parameter added to either method has to be
    // matched in these lists.
    text.Field("text", &Text::GetText, &Text::SetText)
        .Field("markup", &Text::HasMarkup, &Text::SetMarkup)
        .Field("bestFitMinSize", &Text::BestFitMinSize, &Text::SetBestFitMinSize)
        .Field("shadowColor", &Text::ShadowColor, &Text::SetShadowColor)
        .Field("shadowOffset", &Text::ShadowOffset, &Text::SetShadowOffset)
        .ReadOnly("preferredWidth", &Text::PreferredWidth)
        .ReadOnly("preferredHeight", &Text::PreferredHeight)
        .Method("FindLink", &Text::FindLink, {Base::Value()})
        .Names({"screenPoint", "camera"})
        .DocMember("The number of the <link=id> under a point of the screen, from 1; 0 where there is none.")
        .Method("LinkId", &Text::LinkId)
        .Names({"link"})
        .DocMember("The id of a link by its number.")
        .Method("Type", &Text::Type, {true, "None"})
        .Names({"text", "seconds", "rich", "scramble"});
    // These appear beside the text's own fields, so a user by name need not know that they live in
    // a `TextStyle`. The names are those of the style's members but for `fontSize`, which stands
    // for `size`.
    AddStyleField(text, "font", &TextStyle::font);
    AddStyleField(text, "fontSize", &TextStyle::size);
    AddStyleField(text, "bold", &TextStyle::bold);
    AddStyleField(text, "italic", &TextStyle::italic);
    AddStyleField(text, "align", &TextStyle::align);
    AddStyleField(text, "wrap", &TextStyle::wrap);
    AddStyleField(text, "truncate", &TextStyle::truncate);
    AddStyleField(text, "lineSpacing", &TextStyle::lineSpacing);
}

// Besides the button, this registers `Control` with the types its fields use, and so serves the
// toggles, sliders and input fields too.
void RegisterButton(Base::TypeRegistry& types) {
    types
        .Enum<Transition>(
            "Engine.Ui.Transition",
            {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}})
        .Doc("How a control shows its state: a tint, a sprite swap or nothing.");
    // A record is bound member by member, with no setters. Changing a tint in a copy of the record
    // does nothing to a control until the record is written back through the control's `colors`
    // field, which calls `SetColors`.
    types.Record<StateColors>("Engine.Ui.StateColors")
        .Doc("The tints of a control's graphic in each of its states.")
        .Field("normal", &StateColors::normal)
        .Field("highlighted", &StateColors::highlighted)
        .Field("pressed", &StateColors::pressed)
        .Field("selected", &StateColors::selected)
        .Field("disabled", &StateColors::disabled);
    // Unlike the colours, the sprites have no entry for the normal state: there are four here
    // against five tints.
    types.Record<StateSprites>("Engine.Ui.StateSprites")
        .Doc("The sprites of a control's image in each of its states.")
        .Field("highlighted", &StateSprites::highlighted)
        .Field("pressed", &StateSprites::pressed)
        .Field("selected", &StateSprites::selected)
        .Field("disabled", &StateSprites::disabled);
    // `interactable` is the setting that can be written, while `isUsable` is an answer that can
    // only be read. `Toggle::Press`, for one, goes by the latter.
    types.Class<Control, Component>("Engine.Ui.Control")
        .Doc("What buttons, sliders and input fields share: pointer and focus state, shown on a graphic.")
        .Field("interactable", &Control::IsInteractable, &Control::SetInteractable)
        .Field("graphic", &Control::GetGraphic, &Control::SetGraphic)
        .Field("transition", &Control::GetTransition, &Control::SetTransition)
        .Field("colors", &Control::Colors, &Control::SetColors)
        .Field("sprites", &Control::Sprites, &Control::SetSprites)
        .ReadOnly("isUsable", &Control::IsUsable);

    // `Click` is registered next to the event, so a button can be clicked by name without a
    // pointer.
    types.Class<Button, Control>("Engine.Ui.Button")
        .Doc("A control that is clicked by a pointer, or by Enter while it has the focus.")
        .Event("onClick", &Button::onClick)
        .Method("Click", &Button::Click);
}

void RegisterToggles(Base::TypeRegistry& types) {
    // `allowSwitchOff` is bound to the data member itself, so writing it changes no toggle. If
    // none is on when it becomes false, none is turned on; it only matters at the next press.
    types.Class<ToggleGroup, Component>("Engine.Ui.ToggleGroup")
        .Doc("Toggles that are on one at a time: one that turns on turns the others off.")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .DocMember("Whether a click may turn off the toggle that is on, leaving none on.")
        .ReadOnly("anyOn", &ToggleGroup::AnyOn)
        .Method("OnToggles", &ToggleGroup::OnToggles)
        .DocMember("The members that are on, in the order they joined.")
        .Method("SetAllOff", &ToggleGroup::SetAllOff);

    // Writing `isOn` goes through `SetIsOn`, so a change raises `onValueChanged` and turns the
    // rest of the group off. `SetIsOnWithoutNotify` is there for callers that must not set off
    // handlers, such as one that copies a setting into the toggle. `Press` differs from both in
    // that it respects `isUsable` and the group's `allowSwitchOff`. Writing `group` can change
    // other toggles as well, if this one is on when it joins.
    types.Class<Toggle, Control>("Engine.Ui.Toggle")
        .Doc("A control that a click switches on and off, showing its checkmark while it is on.")
        .Field("checkmark", &Toggle::Checkmark, &Toggle::SetCheckmark)
        .Field("group", &Toggle::Group, &Toggle::SetGroup)
        .Field("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
        .Names({"on"})
        .DocMember("Sets the state, raising no `onValueChanged` here or in the group.")
        .Method("Press", &Toggle::Press)
        .DocMember("What a click does: switches the state if the toggle is usable.")
        .Event("onValueChanged", &Toggle::onValueChanged);
}

void RegisterEditors(Base::TypeRegistry& types) {
    using enum SliderDirection;
    // The short names come from the `using enum` above, which holds for this function only.
    // `Align` and `FillDirection` have a `Left` and a `Right` too, so at file scope the names
    // could clash.
    types
        .Enum<SliderDirection>("Engine.Ui.SliderDirection",
                               {{"Right", Right}, {"Left", Left}, {"Up", Up}, {"Down", Down}})
        .Doc("Which way a slider's value grows.");
    // `value` and `fraction` each have a setter of their own. `fraction` is registered as a
    // property, where `value` and the settings are fields.
    types.Class<Slider, Control>("Engine.Ui.Slider")
        .Doc("A value in a range, which a pointer can set.")
        .Field("min", &Slider::Min, &Slider::SetMin)
        .Field("max", &Slider::Max, &Slider::SetMax)
        .Field("wholeNumbers", &Slider::TakesWholeNumbers, &Slider::SetWholeNumbers)
        .Field("direction", &Slider::Direction, &Slider::SetDirection)
        .Field("fill", &Slider::Fill, &Slider::SetFill)
        .Field("knob", &Slider::Knob, &Slider::SetKnob)
        .Field("value", &Slider::Value, &Slider::SetValue)
        .Property("fraction", &Slider::Fraction, &Slider::SetFraction)
        .Event("onValueChanged", &Slider::onValueChanged);

    // `maxLength` is the one field here bound straight to its data member: writing it runs no code
    // of the input field, so text already entered is not touched by the write itself. The other
    // fields have setters.
    types.Class<InputField, Control>("Engine.Ui.InputField")
        .Doc("One line of text that the player edits while it has the focus.")
        .Field("label", &InputField::Label, &InputField::SetLabel)
        .Field("placeholder", &InputField::Placeholder, &InputField::SetPlaceholder)
        .Field("secret", &InputField::IsSecret, &InputField::SetSecret)
        .Field("maxLength", &InputField::maxLength)
        .Field("text", &InputField::GetText, &InputField::SetText)
        .ReadOnly("isEditing", &InputField::IsEditing)
        .Event("onValueChanged", &InputField::onValueChanged)
        .Event("onEndEdit", &InputField::onEndEdit)
        .Event("onSubmit", &InputField::onSubmit);
}

void RegisterScrollRect(Base::TypeRegistry& types) {
    types
        .Enum<ScrollMovement>("Engine.Ui.ScrollMovement", {{"Unrestricted", ScrollMovement::Unrestricted},
                                                           {"Elastic", ScrollMovement::Elastic},
                                                           {"Clamped", ScrollMovement::Clamped}})
        .Doc("What a scroll rect's content does past the viewport's edges.");
    // The settings are bound straight to data members, so a write is just stored and takes effect
    // when the scroll rect next reads it. The positions and the velocity are registered as
    // properties, with getters and setters. The combined position and its horizontal and vertical
    // parts are three separate entries, so one axis can be set by name without reading the other
    // first.
    types.Class<ScrollRect, Component>("Engine.Ui.ScrollRect")
        .Doc("Lets pointers and the wheel move a content rectangle behind a viewport, with inertia.")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movement", &ScrollRect::movement)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Property("normalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition)
        .Property("horizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition)
        .Property("velocity", &ScrollRect::Velocity, &ScrollRect::SetVelocity)
        .ReadOnly("isDragging", &ScrollRect::IsDragging)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Event("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace

// `RegisterButton` runs before `RegisterToggles` and `RegisterEditors`, so `Control` is registered
// ahead of the toggles, sliders and input fields that name it as their base. Keep that order when
// adding a group.
void RegisterWidgetTypes(Base::TypeRegistry& types) {
    RegisterImages(types);
    RegisterText(types);
    RegisterButton(types);
    RegisterToggles(types);
    RegisterEditors(types);
    RegisterScrollRect(types);
}

}  // namespace Engine::Ui
