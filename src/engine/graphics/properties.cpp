/*
 * Keeps the process-wide table that turns property names into small numbers, and the value lists
 * keyed by those numbers. An id is made under one lock, either by looking its name up and adding
 * it when new, or by checking a given number against the table. Names are never removed, so an id
 * stays valid as long as the process runs. Setters end in Set and typed getters start from the
 * virtual Find, so a class that overrides Find changes what the getters return.
 */
#include "engine/graphics/properties.h"

#include <fmt/format.h>

#include <deque>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

/// Locked, since ids are made by static initialisers on any thread.
struct PropertyNames {
    std::mutex mutex;
    // A deque does not move its strings as it grows, which keeps the views in numbers and the
    // references that Name returns valid.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> numbers;
};

PropertyNames& TheNames() {
    static auto& names = *new PropertyNames;
    return names;
}

template <class T>
T ValueOr(const PropertyValue* value, T fallback) {
    // get_if gives null for a null pointer as well as for another kind, so both cases end in the
    // fallback.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& [mutex, names, numbers] = TheNames();
    const std::scoped_lock lock(mutex);
    if (const auto known = numbers.find(name); known != numbers.end()) {
        m_number = known->second;
    } else {
        // Numbers start at 1: the first name gets 1 and sits at index 0, which is why Name
        // subtracts 1.
        m_number = static_cast<int>(names.size()) + 1;
        numbers.emplace(names.emplace_back(name), m_number);
    }
}

PropertyId::PropertyId(int number) : m_number(number) {
    const std::scoped_lock lock(TheNames().mutex);
    if (number < 1 || number > std::ssize(TheNames().names)) {
        throw std::out_of_range(fmt::format("{} is not the id of a shader property", number));
    }
}

const std::string& PropertyId::Name() const {
    const std::scoped_lock lock(TheNames().mutex);
    return TheNames().names[m_number - 1];
}

PropertyId PropertyId::Tiling() const {
    return Name() + std::string(kTilingSuffix);
}

void PropertySet::Set(PropertyId id, PropertyValue value) {
    if (const auto entry = std::ranges::find(m_entries, id, &Entry::first); entry != m_entries.end()) {
        entry->second = std::move(value);
    } else {
        m_entries.emplace_back(id, std::move(value));
    }
}

void PropertySet::SetVectors(PropertyId id, const std::vector<Vector4>& values) {
    std::vector<float> floats;
    floats.reserve(values.size() * 4);
    for (const Vector4& value : values) {
        floats.insert(floats.end(), {value.x, value.y, value.z, value.w});
    }
    Set(id, std::move(floats));
}

void PropertySet::SetTiling(PropertyId texture, Vector2 scale, Vector2 offset) {
    Set(texture.Tiling(), Vector4(scale, offset));
}

void PropertySet::SetTextureScale(PropertyId texture, Vector2 scale) {
    // With nothing stored yet the offset reads as (0, 0), so a scale of (2, 3) is stored as (2, 3,
    // 0, 0).
    SetTiling(texture, scale, GetTextureOffset(texture));
}

void PropertySet::SetTextureOffset(PropertyId texture, Vector2 offset) {
    SetTiling(texture, GetTextureScale(texture), offset);
}

const PropertyValue* PropertySet::Find(PropertyId id) const {
    for (const auto& [key, value] : m_entries) {
        if (key == id) {
            return &value;
        }
    }
    return nullptr;
}

Vector4 PropertySet::GetVector(PropertyId id) const {
    return ValueOr(Find(id), Vector4(0.0f));
}

Matrix4 PropertySet::GetMatrix(PropertyId id) const {
    return ValueOr(Find(id), Matrix4(0.0f));
}

Handle<Texture> PropertySet::GetTexture(PropertyId id) const {
    return ValueOr(Find(id), Handle<Texture>());
}

Vector4 PropertySet::GetTiling(PropertyId texture) const {
    return ValueOr(Find(texture.Tiling()), kNoTiling);
}

void KeywordSet::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled) {
        keywords.emplace(keyword);
    } else if (const auto found = keywords.find(keyword); found != keywords.end()) {
        keywords.erase(found);
    }
}

ShaderGlobals& ShaderGlobals::Instance() {
    // Never deleted, so code that runs during exit can still read it.
    static const auto& globals = *new std::shared_ptr(std::make_shared<ShaderGlobals>());
    return *globals;
}

PropertyId MainTextureId() {
    static const PropertyId id("_MainTex");
    return id;
}

PropertyId MainColorId() {
    static const PropertyId id("_Color");
    return id;
}

}  // namespace Engine
