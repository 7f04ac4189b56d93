#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/post_effects.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/toggle.h"

// Small components and records that the screens use. Main thread only.

/// Puts a renderer that is not UI, such as a particle system or a model, into the masked UI above it: the canvas draws
/// it in the order of its graphics, clipped by the masks above, and it gives the renderer's own material the stencil
/// test of the graphics beside it.
class UIStencilSet final : public Engine::Ui::RendererInCanvas {
public:
    /// Tests the stencil for the masks above the object now. Nothing without a renderer.
    void ModifiedMaterial();
    /// The renderer's own material, taken once; null without a renderer.
    [[nodiscard]] Engine::Handle<Engine::Material> material();

    /// The mask depth last found.
    std::int32_t m_StencilValue = 0;

private:
    void OnEnable() override;

    /// The renderer's own material, taken once.
    Engine::Handle<Engine::Material> m_material;
};

/// An object whose graphic takes one colour while something is selected and another while it is not.
struct HelperElement {
    Engine::Color selected = Engine::kWhite;
    Engine::Color unselect = Engine::kBlack;
    Engine::Handle<Engine::SceneObject> target;
};

/// Tints a list of objects' graphics by whether something is selected.
class SelectHelper final : public Engine::Component {
public:
    /// Targets that are gone or have no graphic are passed over.
    void SetSelectColor(bool value);

    std::vector<HelperElement> targetList;
};

/// Tints its list by the state of the toggle beside it, whenever that switches and whenever it is enabled.
class ToggleHelper final : public Engine::Component {
public:
    /// Finds the toggle and listens to it.
    void InitListener();
    void SetToggleSelectColor(bool value);

    std::vector<HelperElement> targetList;
    Engine::Handle<Engine::Ui::Toggle> toggle;

private:
    void OnEnable() override;
    void OnDestroy() override;
};

/// The first settings in a profile whose class is exactly the one asked for.
class PostProcessEx {
public:
    /// Null when there is none; an instance of a class derived from `type` does not count.
    [[nodiscard]] static std::shared_ptr<Engine::PostEffectSettings> GetSetting(const Engine::PostProfile& profile,
                                                                                const std::type_info& type);
};

/// Markers on templates, without behaviour.
class UIRaycastDrawline final : public Engine::Component {};
class TestCompression final : public Engine::Component {};

namespace UI {

/// Cuts a circle out of its image through the image's material, which reads "_Center" and "_Silder".
class CircleMask final : public Engine::Component {
public:
    void SetPos(float xPos, float yPos);
    void SetRadius(int r);

    /// The image's material, taken when created.
    Engine::Handle<Engine::Material> mat;
    float x = 0.0f;
    float y = 0.0f;
    float Radius = 0.0f;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateMaterial(); }
    void UpdateMaterial();
};

/// Sprites by name. `Init` builds the table from the list; a later sprite with the same name wins.
class SpriteRefrence final : public Engine::Component {
public:
    void Init();
    /// Null, after an error in the log, for a name that is not in the table, which is empty until `Init`.
    [[nodiscard]] Engine::Handle<Engine::Sprite> GetSprite(const std::string& name) const;

    std::vector<Engine::Handle<Engine::Sprite>> Sprites;

private:
    std::map<std::string, Engine::Handle<Engine::Sprite>, std::less<>> _spriteMap;
};

enum class ElementType : std::int32_t {
    TRANSFORM = 0,
    TEXT = 1,
    TEXTMESH = 2,
    BUTTON = 3,
    VBUTTON = 4,
    VSTICK = 5,
    IMAGE = 6,
    RAWIMAGE = 7,
    CANVAS = 8,
    SLIDER = 9,
    DROPDOWN = 10,
    GRID = 11,
    INPUTFIELD = 12,
    GAMEOBJECT = 13,
};

/// One named element of a screen, for scripts.
struct UIElement {
    ElementType type = ElementType::TRANSFORM;
    std::string name;
    Engine::Handle<Engine::EngineObject> reference;
};

/// A screen's named elements, which scripts read; it has no behaviour.
class UIFacade final : public Engine::Component {
public:
    std::string uiName;
    std::vector<UIElement> uiElements;
};

}  // namespace UI
