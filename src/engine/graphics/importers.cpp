/*
 * Turns graphics files into engine objects. `AddGraphicsImporters` ties file extensions to
 * functions, each of which reads one `AssetFile`, creates its objects there and, for images and
 * materials, sets further fields from the settings or the document. Keys that an importer handles
 * itself are taken out before the remaining ones are set as fields.
 */
#include "engine/graphics/importers.h"

#include "base/files.h"
#include "base/json_value.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/importer.h"
#include "engine/graphics/compute.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/model_reader.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Base::Value;

// Shared by the registration and by `ImportMaterial`, so both agree on what a shader file is. It
// must stay in lower case, as it is compared with lowered text.
constexpr std::string_view kShaderExtension = ".shader";

// Works on a copy, so the caller can still read the removed keys from `map`, which has to hold a
// map.
Value Without(const Value& map, std::initializer_list<std::string_view> keys) {
    Value::Map entries = *map.AsMap();
    std::erase_if(entries, [&](const auto& entry) { return std::ranges::count(keys, entry.first.AsText()) > 0; });
    return Value(std::move(entries));
}

/// The texture, a sprite of all of it, and one for each entry of "sprites".
void ImportImage(AssetFile& file) {
    const Value settings = file.Settings();
    const bool targa = Base::ToLower(file.Path()).ends_with(".tga");
    const auto texture = file.Create<Texture>(targa ? Image::DecodeTarga(file.Bytes()) : Image::Decode(file.Bytes()));
    file.SetFields(*texture, Without(settings, {"sprite", "sprites"}));

    const auto addSprite = [&](const std::string& name, const Value& fields) {
        const auto sprite = file.Create<Sprite>(texture);
        sprite->SetName(name);
        file.SetFields(*sprite, fields);
    };
    // The sprite of the whole picture is made even without a "sprite" entry, from an empty map of
    // fields. A file whose "sprites" has one entry, "Left", thus yields three objects: the
    // texture, this sprite and "Left".
    addSprite(texture->Name(), Value(Base::MemberOr(settings, "sprite", Value::Map())));
    for (const auto& [name, fields] : Base::MemberOr(settings, "sprites", Value::Map())) {
        addSprite(name.AsText(), fields);
    }
}

void ImportShader(AssetFile& file) {
    const auto shader = file.Create<Shader>(Base::StripBom(file.Bytes()));
    shader->SetName(shader->Source().name);
}

void ImportCompute(AssetFile& file) {
    static_cast<void>(file.Create<ComputeShader>(Base::StripBom(file.Bytes())));
}

void ImportMaterial(AssetFile& file) {
    const Value document = file.Document();
    const auto material = file.Create<Material>();
    const auto shader = Base::MemberOr(document, "shader", std::string(Shaders::kLit));
    // The value is read in one of two ways: "glow.shader", in any case of letters, is a file to
    // resolve, while "Glow" is a name to look up. Without the key, the lit shader is looked up by
    // name.
    if (Base::ToLower(shader).ends_with(kShaderExtension)) {
        material->shader = file.Resolve<Shader>(shader);
    } else if (material->shader = Shader::Find(shader); !material->shader) {
        // An unknown name is logged and does not stop the import: the material stays, with a null
        // shader, and still gets its other fields.
        Base::LogError("{}: there is no shader \"{}\"", file.Path(), shader);
    }
    file.SetFields(*material, Without(document, {"shader"}));
}

/// Either the name of a shape or the vertex data.
void ImportMesh(AssetFile& file) {
    constexpr std::pair<std::string_view, Handle<Mesh> (*)()> kShapes[] = {
        {"Quad", &Mesh::Quad}, {"Cube", &Mesh::Cube}, {"Sphere", &Mesh::Sphere}};
    const Value document = file.Document();
    for (const auto& [name, shape] : kShapes) {
        // A known shape wins over vertex data in the same document. The file gets a mesh of its
        // own, made from the shape's data. With no match, the document is read as vertex data.
        if (Base::Member(document, "shape") == Value(name)) {
            file.Create<Mesh>(shape()->Data());
            return;
        }
    }
    auto data = Base::FromValue<MeshData>(document);
    // Normals given by the file are kept; they are worked out only when there are none.
    if (data.normals.empty()) {
        data.CalculateNormals();
    }
    file.Create<Mesh>(std::move(data));
}

}  // namespace

void AddGraphicsImporters() {
    // `ImportImage` picks the decoder by extension too, so a further extension for TGA files has
    // to be added there as well.
    AddImporter<Texture>({".png", ".jpg", ".jpeg", ".tga"}, &ImportImage);
    AddImporter<Shader>({kShaderExtension}, &ImportShader);
    AddImporter<ComputeShader>({".compute"}, &ImportCompute);
    AddImporter<Material>({".mat"}, &ImportMaterial);
    AddImporter<Mesh>({".mesh"}, &ImportMesh);
    AddImporter<SceneObject>({".gltf", ".glb"}, &ImportModel);
}

}  // namespace Engine
