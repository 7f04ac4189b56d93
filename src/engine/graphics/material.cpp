/*
 * Builds, copies and shares materials, whose lookups try their own state first and then the
 * shader's, so changing `shader` changes whatever a material has not set itself.
 */
#include "engine/graphics/material.h"

#include <fmt/format.h>

namespace Engine {

Material::Material(Handle<Shader> initial) : EngineObject(initial ? initial->Name() : ""), shader(initial) {}

Handle<Material> Material::Copy() const {
    const auto copy = Create<Material>(shader);
    copy->SetName(Name());
    // The cast selects PropertySet's assignment, so just the values are copied here.
    static_cast<PropertySet&>(*copy) = *this;
    copy->keywords = keywords;
    copy->queue = queue;
    return copy;
}

Handle<Material> Material::Default(std::string_view shaderName) {
    static auto& defaults = *new std::map<std::string, Handle<Material>, std::less<>>;
    // A kept entry counts only while both the material and its shader still exist. Otherwise the
    // code below refills the same slot, and a material that outlived its shader gets the new one,
    // so those who hold it stay up to date.
    if (const auto kept = defaults.find(shaderName); kept != defaults.end() && kept->second && kept->second->shader) {
        return kept->second;
    }
    const Handle<Shader> found = Shader::Find(shaderName);
    if (!found) {
        throw std::invalid_argument(fmt::format("there is no shader \"{}\"", shaderName));
    }
    Handle<Material>& material = defaults[std::string(shaderName)];
    if (!material) {
        material = Create<Material>(found);
    }
    material->shader = found;
    return material;
}

const PropertyValue* Material::Find(PropertyId id) const {
    const PropertyValue* own = PropertySet::Find(id);
    return own || !shader ? own : shader->Source().defaults.Find(id);
}

bool Material::HasProperty(PropertyId id) const {
    return shader && shader->Source().defaults.Find(id);
}

int Material::EffectiveQueue() const {
    if (queue >= 0) {
        return queue;
    }
    return shader ? shader->Source().queue : kOpaqueQueue;
}

}  // namespace Engine
