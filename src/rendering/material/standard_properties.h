/*
 * Ties a fixed list of shader property ids to a snapshot struct with one field for each id.
 * ForEachProperty is where an id, its names and its field meet, and reading, writing and type
 * registration all walk it. A snapshot built from a material is filled at once, and Load can later
 * write it to that material or another. A new property takes three edits: an id, a field and a
 * visit line; without the last, the field is neither read nor written.
 */
#pragma once

#include "engine/graphics/material.h"

namespace Torvik::Graphics {

namespace ShaderPropertyIDs {

/// The properties that the shaders of characters and props share.
struct Standard {
    // Each id is made from the property's name as the shader spells it. `inline` gives the program
    // a single object for each id, however many source files include this header.
    static inline const Engine::PropertyId MAIN_TEX{"_MainTex"};
    static inline const Engine::PropertyId COLOR{"_Color"};
    static inline const Engine::PropertyId BUMP_MAP{"_BumpMap"};
    static inline const Engine::PropertyId DETAIL_NORMAL_MAP{"_DetailNormalMap"};
    static inline const Engine::PropertyId METALLIC_GLOSS_MAP{"_MetallicGlossMap"};
    static inline const Engine::PropertyId OCCLUSION{"_Occlusion"};
    static inline const Engine::PropertyId METALLIC{"_Metallic"};
    static inline const Engine::PropertyId GLOSSINESS{"_Glossiness"};
    static inline const Engine::PropertyId EMISSION_MAP{"_EmissionMap"};
    static inline const Engine::PropertyId EMISSION_COLOR{"_EmissionColor"};
    static inline const Engine::PropertyId OCCLUSION_EMISSION_COLOR{"_OcclusionEmissionColor"};
    static inline const Engine::PropertyId CUSTOM_REFLECTION_CUBE{"_CustomReflectionCube"};
    static inline const Engine::PropertyId FLOW_GLOW_TEX{"_FlowGlowTex"};
    static inline const Engine::PropertyId FLOW_GLOW_COLOR{"_FlowGlowColor"};
    static inline const Engine::PropertyId TFC_MASK{"_TFCMask"};
    static inline const Engine::PropertyId CUT_OFF{"_Cutoff"};
    static inline const Engine::PropertyId STENCIL{"_Stencil"};
    static inline const Engine::PropertyId STENCIL_OP{"_StencilOp"};
    static inline const Engine::PropertyId STENCIL_COMP{"_StencilComp"};
    static inline const Engine::PropertyId STENCIL_READ_MASK{"_StencilReadMask"};
};

}  // namespace ShaderPropertyIDs

namespace MaterialPropertiesCache {

/// What one material had for those properties. The defaults stand for the ones that its shader lacks.
struct Standard {
    Standard() = default;
    // `explicit` keeps a material from turning silently into a snapshot where a Standard is
    // expected, which would read up to twenty properties unnoticed.
    explicit Standard(const Engine::Material& material) { Cache(material); }

    // Replaces the whole snapshot: fields whose property the material lacks go back to their
    // defaults.
    void Cache(const Engine::Material& material);
    /// Writes them all, whether or not the material's shader has them.
    void Load(Engine::Material& material) const;

    /// Calls `visit` for each property with its id's name, the id, its field's name and a pointer to that field.
    template <class Visitor>
    static void ForEachProperty(Visitor visit) {
        using Ids = ShaderPropertyIDs::Standard;
        // The field pointers come in three types, so a visitor needs a generic last parameter.
        // Properties are read, written and registered in the order of these lines.
        visit("MAIN_TEX", Ids::MAIN_TEX, "mainTex", &Standard::mainTex);
        visit("COLOR", Ids::COLOR, "color", &Standard::color);
        visit("BUMP_MAP", Ids::BUMP_MAP, "bumpMap", &Standard::bumpMap);
        visit("DETAIL_NORMAL_MAP", Ids::DETAIL_NORMAL_MAP, "detailNormalMap", &Standard::detailNormalMap);
        visit("METALLIC_GLOSS_MAP", Ids::METALLIC_GLOSS_MAP, "metallicGlossMap", &Standard::metallicGlossMap);
        visit("OCCLUSION", Ids::OCCLUSION, "occlusion", &Standard::occlusion);
        visit("METALLIC", Ids::METALLIC, "metallic", &Standard::metallic);
        visit("GLOSSINESS", Ids::GLOSSINESS, "glossiness", &Standard::glossiness);
        visit("EMISSION_MAP", Ids::EMISSION_MAP, "emissionMap", &Standard::emissionMap);
        visit("EMISSION_COLOR", Ids::EMISSION_COLOR, "emissionColor", &Standard::emissionColor);
        visit("OCCLUSION_EMISSION_COLOR", Ids::OCCLUSION_EMISSION_COLOR, "occlusionEmissionColor",
              &Standard::occlusionEmissionColor);
        visit("CUSTOM_REFLECTION_CUBE", Ids::CUSTOM_REFLECTION_CUBE, "customReflectionCube",
              &Standard::customReflectionCube);
        // The names are written out by hand because one does not always follow from the other:
        // FLOW_GLOW_TEX goes with `flowGlowTexture`, not `flowGlowTex`.
        visit("FLOW_GLOW_TEX", Ids::FLOW_GLOW_TEX, "flowGlowTexture", &Standard::flowGlowTexture);
        visit("FLOW_GLOW_COLOR", Ids::FLOW_GLOW_COLOR, "flowGlowColor", &Standard::flowGlowColor);
        visit("TFC_MASK", Ids::TFC_MASK, "tfcMask", &Standard::tfcMask);
        visit("CUT_OFF", Ids::CUT_OFF, "cutOff", &Standard::cutOff);
        visit("STENCIL", Ids::STENCIL, "stencil", &Standard::stencil);
        visit("STENCIL_OP", Ids::STENCIL_OP, "stencilOp", &Standard::stencilOp);
        visit("STENCIL_COMP", Ids::STENCIL_COMP, "stencilComp", &Standard::stencilComp);
        visit("STENCIL_READ_MASK", Ids::STENCIL_READ_MASK, "stencilReadMask", &Standard::stencilReadMask);
    }

    // If Cache finds no such texture property, this stays a default-constructed handle, and Load
    // passes that to SetTexture.
    Engine::Handle<Engine::Texture> mainTex;
    Engine::Color color = Engine::kBlack;
    Engine::Handle<Engine::Texture> bumpMap;
    Engine::Handle<Engine::Texture> detailNormalMap;
    Engine::Handle<Engine::Texture> metallicGlossMap;
    float occlusion = 0.0f;
    float metallic = 0.0f;
    float glossiness = 0.0f;
    Engine::Handle<Engine::Texture> emissionMap;
    Engine::Color emissionColor = Engine::kBlack;
    Engine::Color occlusionEmissionColor = Engine::kBlack;
    Engine::Handle<Engine::Texture> customReflectionCube;
    Engine::Handle<Engine::Texture> flowGlowTexture;
    Engine::Color flowGlowColor = Engine::kBlack;
    Engine::Handle<Engine::Texture> tfcMask;
    float cutOff = 0.0f;
    // The stencil settings are floats like the others, so they go through the same GetFloat and
    // SetFloat calls.
    float stencil = 0.0f;
    float stencilOp = 0.0f;
    // This default and the next are the only float ones that are not 0. Loading a
    // default-constructed Standard therefore writes 8 and 255 for these two.
    float stencilComp = 8.0f;
    float stencilReadMask = 255.0f;
};

}  // namespace MaterialPropertiesCache
}  // namespace Torvik::Graphics
