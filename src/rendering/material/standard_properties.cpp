/*
 * Copies the standard properties out of a material into a snapshot, and back again. Both
 * directions walk Standard::ForEachProperty, and the type of each field (float, colour or texture
 * handle) selects the matching Read or Write overload.
 */
#include "rendering/material/standard_properties.h"

namespace Torvik::Graphics::MaterialPropertiesCache {
namespace {

using Engine::Material;
using Engine::PropertyId;
using Texture = Engine::Handle<Engine::Texture>;

void Read(const Material& material, PropertyId id, float& value) {
    value = material.GetFloat(id);
}

void Read(const Material& material, PropertyId id, Engine::Color& value) {
    value = material.GetColor(id);
}

void Read(const Material& material, PropertyId id, Texture& value) {
    value = material.GetTexture(id);
}

void Write(Material& material, PropertyId id, float value) {
    material.SetFloat(id, value);
}

void Write(Material& material, PropertyId id, Engine::Color value) {
    material.SetColor(id, value);
}

void Write(Material& material, PropertyId id, Texture value) {
    material.SetTexture(id, value);
}

}  // namespace

// Starts from the defaults, so a property that this material lacks cannot keep a value from an
// earlier reading.
void Standard::Cache(const Material& material) {
    *this = Standard();
    ForEachProperty([&](std::string_view, PropertyId id, std::string_view, auto field) {
        if (material.HasProperty(id)) {
            Read(material, id, this->*field);
        }
    });
}

// There is no HasProperty test here: if Cache found no `_StencilComp`, its default of 8 is written
// all the same.
void Standard::Load(Material& material) const {
    ForEachProperty(
        [&](std::string_view, PropertyId id, std::string_view, auto field) { Write(material, id, this->*field); });
}

}  // namespace Torvik::Graphics::MaterialPropertiesCache
