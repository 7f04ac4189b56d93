#pragma once

#include "engine/graphics/shader.h"

namespace Engine {

/// A shader with values and keywords for it. Values that the shader does not declare are kept, so they survive a swap
/// of shaders. Without a shader it draws in magenta.
class Material final : public EngineObject, public PropertySet, public KeywordSet {
public:
    Material() = default;
    explicit Material(Handle<Shader> initial);

    /// A new material with the same name, shader, values, keywords and queue.
    [[nodiscard]] Handle<Material> Copy() const;
    /// The one material, all defaults, that everybody shares for a shader. Throws when there is no such shader.
    [[nodiscard]] static Handle<Material> Default(std::string_view shaderName);

    /// Falls back on the shader's default.
    [[nodiscard]] const PropertyValue* Find(PropertyId id) const override;
    /// Whether the shader declares it.
    [[nodiscard]] bool HasProperty(PropertyId id) const;
    /// `queue`, or the shader's while that is negative.
    [[nodiscard]] int EffectiveQueue() const;

    Handle<Shader> shader;
    int queue = -1;
};

}  // namespace Engine
