#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/graphics/texture.h"

namespace Engine {

/// The number that stands for the name of a shader property in this process. A name converts to it by a look-up, so
/// what runs each frame keeps the id.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    /// Throws unless it is some id's `Number`.
    explicit PropertyId(int number);

    [[nodiscard]] int Number() const noexcept { return m_number; }
    [[nodiscard]] const std::string& Name() const;
    /// Where a texture's scale (x, y) and offset (z, w) are kept: its name followed by "Tiling".
    [[nodiscard]] PropertyId Tiling() const;

    bool operator==(const PropertyId&) const = default;

private:
    int m_number;
};

inline constexpr std::string_view kTilingSuffix = "Tiling";
inline constexpr Vector4 kNoTiling{1.0f, 1.0f, 0.0f, 0.0f};

/// A number is the x of a vector, and a colour is a vector. The list feeds a uniform array of any type.
using PropertyValue = std::variant<Vector4, Handle<Texture>, Matrix4, std::vector<float>>;

/// Values for shaders' uniforms, by name. A getter gives zero or null for what is absent or of another kind.
class PropertySet {
public:
    using Entry = std::pair<PropertyId, PropertyValue>;

    PropertySet() = default;
    PropertySet(const PropertySet&) = default;
    PropertySet(PropertySet&&) = default;
    PropertySet& operator=(const PropertySet&) = default;
    PropertySet& operator=(PropertySet&&) = default;
    virtual ~PropertySet() = default;

    void Set(PropertyId id, PropertyValue value);
    void SetFloat(PropertyId id, float value) { Set(id, Vector4(value, 0.0f, 0.0f, 0.0f)); }
    void SetVector(PropertyId id, Vector4 value) { Set(id, value); }
    void SetColor(PropertyId id, Color value) { Set(id, ToVector(value)); }
    void SetMatrix(PropertyId id, const Matrix4& value) { Set(id, value); }
    void SetTexture(PropertyId id, Handle<Texture> value) { Set(id, value); }
    void SetFloats(PropertyId id, std::vector<float> values) { Set(id, std::move(values)); }
    void SetVectors(PropertyId id, const std::vector<Vector4>& values);
    void SetTiling(PropertyId texture, Vector2 scale, Vector2 offset);
    /// Each changes one half of the tiling and keeps the other.
    void SetTextureScale(PropertyId texture, Vector2 scale);
    void SetTextureOffset(PropertyId texture, Vector2 offset);

    /// Null when absent; good until the set changes.
    [[nodiscard]] virtual const PropertyValue* Find(PropertyId id) const;
    [[nodiscard]] float GetFloat(PropertyId id) const { return GetVector(id).x; }
    [[nodiscard]] Vector4 GetVector(PropertyId id) const;
    [[nodiscard]] Color GetColor(PropertyId id) const { return ToColor(GetVector(id)); }
    [[nodiscard]] Matrix4 GetMatrix(PropertyId id) const;
    [[nodiscard]] Handle<Texture> GetTexture(PropertyId id) const;
    /// Scale and offset; (1, 1, 0, 0) until they are set.
    [[nodiscard]] Vector4 GetTiling(PropertyId texture) const;
    [[nodiscard]] Vector2 GetTextureScale(PropertyId texture) const { return Vector2(GetTiling(texture)); }
    [[nodiscard]] Vector2 GetTextureOffset(PropertyId texture) const {
        const Vector4 tiling = GetTiling(texture);
        return {tiling.z, tiling.w};
    }

    [[nodiscard]] const std::vector<Entry>& Entries() const noexcept { return m_entries; }
    [[nodiscard]] bool IsEmpty() const noexcept { return m_entries.empty(); }
    void Clear() noexcept { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};

/// A set that scripts and components can share: values that override a material's for one renderer or draw.
class PropertyBlock final : public Base::Object, public PropertySet {};

/// Each is a macro that is defined while a shader compiles.
class KeywordSet {
public:
    virtual ~KeywordSet() = default;

    void SetKeyword(std::string_view keyword, bool enabled);
    [[nodiscard]] bool HasKeyword(std::string_view keyword) const { return keywords.contains(keyword); }

    std::set<std::string, std::less<>> keywords;
};

/// What a shader gets where neither a block nor the material has a value.
class ShaderGlobals final : public Base::Object, public PropertySet, public KeywordSet {
public:
    [[nodiscard]] static ShaderGlobals& Instance();
};

/// The two properties that nearly every shader has: "_MainTex" and "_Color".
[[nodiscard]] PropertyId MainTextureId();
[[nodiscard]] PropertyId MainColorId();

}  // namespace Engine
