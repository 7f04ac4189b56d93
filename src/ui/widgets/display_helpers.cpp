#include "ui/widgets/display_helpers.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

using Engine::Handle;
using Engine::Material;
using Engine::PropertyId;

namespace {

struct StencilIds {
    PropertyId stencil{"_Stencil"};
    PropertyId operation{"_StencilOp"};
    PropertyId comparison{"_StencilComp"};
    PropertyId readMask{"_StencilReadMask"};
    PropertyId writeMask{"_StencilWriteMask"};
};

const StencilIds& Stencil() {
    static const StencilIds ids;
    return ids;
}

constexpr int kKeep = 0;
constexpr int kEqual = 3;
constexpr int kAlways = 8;
constexpr int kAllColors = 15;
/// The stencil has eight bits, so deeper masks read all of them.
constexpr int kDeepestReadMask = 8;

/// Writes the id, the operation, the comparison and the read mask, provided that the material's shader declares all
/// five stencil values. The two write masks are taken for the check only.
void WriteStencil(Material* material, int id, int operation, int comparison, int colorMask, int readMask,
                  int /*writeMask*/) {
    if ((id <= 0 && colorMask == kAllColors) || !material) {
        return;
    }
    const StencilIds& ids = Stencil();
    const std::array<std::pair<const PropertyId*, std::string_view>, 5> required{{
        {&ids.stencil, "_Stencil"},
        {&ids.operation, "_StencilOp"},
        {&ids.comparison, "_StencilComp"},
        {&ids.readMask, "_StencilReadMask"},
        {&ids.writeMask, "_StencilWriteMask"},
    }};
    for (const auto& [property, name] : required) {
        if (!material->HasProperty(*property)) {
            Base::LogWarning("Material {} doesn't have {} property", material->Name(), name);
            return;
        }
    }
    material->SetFloat(ids.stencil, static_cast<float>(id));
    material->SetFloat(ids.operation, static_cast<float>(operation));
    material->SetFloat(ids.comparison, static_cast<float>(comparison));
    material->SetFloat(ids.readMask, static_cast<float>(readMask));
}

void ColorTargets(const std::vector<HelperElement>& targets, bool selected) {
    for (const HelperElement& element : targets) {
        if (const auto graphic = element.target ? element.target->GetComponent<Engine::Ui::Graphic>() : nullptr) {
            graphic->SetColor(selected ? element.selected : element.unselect);
        }
    }
}

}  // namespace

Handle<Material> UIStencilSet::material() {
    if (!m_material) {
        if (const auto renderer = Owner()->GetComponent<Engine::Renderer>()) {
            m_material = renderer->OwnMaterial();
        }
    }
    return m_material;
}

void UIStencilSet::ModifiedMaterial() {
    if (!material()) {
        return;
    }
    m_StencilValue = Engine::Ui::MaskDepthAbove(*GetTransform());
    if (m_StencilValue <= 0) {
        // A material without an operation is taken to test nothing yet, and is made to pass everywhere.
        if (!m_material->HasProperty(Stencil().operation)) {
            m_material->SetFloat(Stencil().comparison, static_cast<float>(kAlways));
        }
        return;
    }
    // Each mask adds one to the stencil inside its shape, so what lies inside d of them finds d there, not a bit of
    // its own for each. The read mask stays the low d bits, which hold d.
    const int readMask = (1 << std::min(m_StencilValue, kDeepestReadMask)) - 1;
    WriteStencil(m_material.Get(), m_StencilValue, kKeep, kEqual, kAllColors, readMask, 0);
}

void UIStencilSet::OnEnable() {
    RendererInCanvas::OnEnable();
    ModifiedMaterial();
}

void SelectHelper::SetSelectColor(bool value) {
    ColorTargets(targetList, value);
}

void ToggleHelper::InitListener() {
    if (toggle) {
        toggle->onValueChanged -= {this, &ToggleHelper::SetToggleSelectColor};
    }
    toggle = Owner()->GetComponent<Engine::Ui::Toggle>();
    if (toggle) {
        toggle->onValueChanged += {this, &ToggleHelper::SetToggleSelectColor};
    }
}

void ToggleHelper::SetToggleSelectColor(bool value) {
    ColorTargets(targetList, value);
}

void ToggleHelper::OnEnable() {
    if (toggle) {
        SetToggleSelectColor(toggle->IsOn());
    }
}

void ToggleHelper::OnDestroy() {
    if (toggle) {
        toggle->onValueChanged -= {this, &ToggleHelper::SetToggleSelectColor};
    }
}

std::shared_ptr<Engine::PostEffectSettings> PostProcessEx::GetSetting(const Engine::PostProfile& profile,
                                                                      const std::type_info& type) {
    return profile.Find(type);
}

namespace UI {

void CircleMask::OnCreate() {
    if (const auto graphic = Owner()->GetComponent<Engine::Ui::Graphic>()) {
        mat = graphic->GetMaterial();
    }
}

void CircleMask::SetPos(float xPos, float yPos) {
    x = xPos;
    y = yPos;
    UpdateMaterial();
}

void CircleMask::SetRadius(int r) {
    Radius = static_cast<float>(r);
    UpdateMaterial();
}

void CircleMask::UpdateMaterial() {
    static const PropertyId kCenter("_Center");
    static const PropertyId kSilder("_Silder");
    if (mat) {
        mat->SetVector(kCenter, {x, y, 0.0f, 0.0f});
        mat->SetFloat(kSilder, Radius);
    }
}

void SpriteRefrence::Init() {
    _spriteMap.clear();
    for (const Handle<Engine::Sprite>& sprite : Sprites) {
        if (sprite) {
            _spriteMap.insert_or_assign(sprite->Name(), sprite);
        }
    }
}

Handle<Engine::Sprite> SpriteRefrence::GetSprite(const std::string& name) const {
    if (const auto found = _spriteMap.find(name); found != _spriteMap.end() && found->second) {
        return found->second;
    }
    Base::LogError("Can't get sprite{}", name);
    return nullptr;
}

}  // namespace UI
