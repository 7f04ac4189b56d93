/*
 * Turns a glTF file into scene objects, meshes, materials, textures and clips in the engine's
 * conventions. Free functions convert single items, while ModelReader walks the document and keeps
 * what it made by file index, so later steps can resolve references. The order in Read matters:
 * renderers need the materials, meshes and all nodes, and clips need the finished hierarchy for
 * their paths. Positions, rotations, triangle order and texture coordinates are converted on the
 * way in, and input that cannot be used ends the import with a FormatError.
 */
#include "engine/graphics/model_reader.h"

#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "base/json_value.h"
#include "engine/animation/animation_controller.h"
#include "engine/graphics/gltf_file.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Base::FormatError;

// Bounds the recursion of ReadNode, so a very deep file gives an error instead of exhausting the
// stack.
constexpr int kMaxNodeDepth = 200;

/// The numbers of a node or a material, or `fallback` where the file has not as many.
template <class T>
T NumbersOr(const std::vector<double>& numbers, T fallback) {
    // The file's numbers are doubles that become floats: three of them match the 12 bytes of a
    // Vector3. An absent list is empty and so gives the fallback too.
    if (numbers.size() * sizeof(float) == sizeof(T)) {
        std::ranges::copy(numbers, glm::value_ptr(fallback));
    }
    return fallback;
}

std::string NameOr(const std::string& name, std::string_view kind, int index) {
    return name.empty() ? fmt::format("{}{}", kind, index) : name;
}

// Meshes

/// A whole number below `limit`.
std::uint32_t ToIndex(float number, std::size_t limit) {
    // Written as a negation so that NaN, for which both comparisons are false, is rejected too.
    if (!(number >= 0.0f && number < static_cast<float>(limit))) {
        throw FormatError(fmt::format("the index {} is out of range", number));
    }
    return static_cast<std::uint32_t>(number);
}

std::vector<std::uint32_t> ReadTriangles(const GltfFile& gltf, const tinygltf::Primitive& primitive,
                                         std::size_t count) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
        throw FormatError("a mesh is not made of triangles");
    }
    std::vector<std::uint32_t> indices;
    // Without an index list the vertices are used in order, so 0, 1, 2 is the first triangle and
    // 3, 4, 5 the second.
    if (primitive.indices < 0) {
        indices.resize(count);
        std::iota(indices.begin(), indices.end(), 0);
    } else {
        for (const float index : gltf.Read<float>(primitive.indices)) {
            indices.push_back(ToIndex(index, count));
        }
    }
    // The file's front faces are counter-clockwise.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::swap(indices[i + 1], indices[i + 2]);
    }
    return indices;
}

template <class Stored, class T, class Convert>
void ReadAttribute(const GltfFile& gltf, const tinygltf::Primitive& primitive, const std::string& name,
                   std::vector<T>& list, Convert convert) {
    // An attribute that the file lacks leaves the list empty, which is how MeshData marks missing
    // data.
    if (const auto found = primitive.attributes.find(name); found != primitive.attributes.end()) {
        std::ranges::transform(gltf.Read<Stored>(found->second), std::back_inserter(list), convert);
    }
}

MeshData ReadPrimitive(const GltfFile& gltf, const tinygltf::Primitive& primitive) {
    const auto mirror = [](Vector3 vector) { return FromGltf(vector); };
    // The limit is 65536, so the highest joint number, 65535, still fits the 16 bits in which it
    // is stored.
    const auto joint = [](float number) { return ToIndex(number, 1 << 16); };
    MeshData data;
    ReadAttribute<Vector3>(gltf, primitive, "POSITION", data.positions, mirror);
    ReadAttribute<Vector3>(gltf, primitive, "NORMAL", data.normals, mirror);
    // Mirroring reverses the direction of a cross product. The sign in w, which goes with the
    // product of normal and tangent, is flipped to make up for that.
    ReadAttribute<Vector4>(gltf, primitive, "TANGENT", data.tangents,
                           [&](Vector4 t) { return Vector4(mirror(t), -t.w); });
    for (std::size_t set = 0; set < data.uvs.size(); ++set) {
        // glTF measures v from the top of the image and the engine from the bottom, so 0.25
        // becomes 0.75.
        ReadAttribute<Vector2>(gltf, primitive, fmt::format("TEXCOORD_{}", set), data.uvs[set],
                               [](Vector2 uv) { return Vector2(uv.x, 1.0f - uv.y); });
    }
    const auto colors = primitive.attributes.find("COLOR_0");
    // Colours may be stored with three or four numbers, and the accessor tells which. A primitive
    // without colours takes the second branch, which adds nothing.
    if (colors != primitive.attributes.end() &&
        Entry(gltf.Model().accessors, colors->second, "accessor").type == TINYGLTF_TYPE_VEC3) {
        ReadAttribute<Vector3>(gltf, primitive, "COLOR_0", data.colors, [](Vector3 c) { return Color(c.r, c.g, c.b); });
    } else {
        ReadAttribute<Vector4>(gltf, primitive, "COLOR_0", data.colors, &ToColor);
    }
    ReadAttribute<Vector4>(gltf, primitive, "JOINTS_0", data.joints,
                           [&](Vector4 j) { return glm::u16vec4(joint(j.x), joint(j.y), joint(j.z), joint(j.w)); });
    ReadAttribute<Vector4>(gltf, primitive, "WEIGHTS_0", data.weights, std::identity());
    // Comes after the positions, whose count limits the indices, and before the normals, which are
    // calculated from the triangles.
    data.subMeshes.push_back(ReadTriangles(gltf, primitive, data.positions.size()));
    if (data.normals.empty()) {
        data.CalculateNormals();
    }
    return data;
}

// Textures and materials

void ApplySampler(const tinygltf::Sampler& sampler, Texture& texture) {
    // Only a filter that the file names as nearest changes anything here, so an unset one keeps
    // what TextureAt chose.
    if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) {
        texture.filter = TextureFilter::Point;
    }
    if (sampler.wrapS != TINYGLTF_TEXTURE_WRAP_REPEAT) {
        texture.wrap = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? TextureWrap::Clamp : TextureWrap::Mirror;
    }
    // An unset filter is neither of the two, so it leaves mipmaps on.
    texture.mipmaps =
        sampler.minFilter != TINYGLTF_TEXTURE_FILTER_NEAREST && sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR;
}

void ApplyAlphaMode(const tinygltf::Material& source, Material& material) {
    // An opaque material matches neither case and keeps the shader's defaults.
    if (source.alphaMode == "MASK") {
        material.SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
    } else if (source.alphaMode == "BLEND") {
        material.SetFloat("_SrcBlend", static_cast<float>(BlendFactor::SrcAlpha));
        material.SetFloat("_DstBlend", static_cast<float>(BlendFactor::OneMinusSrcAlpha));
        // A see-through surface that wrote depth would hide what is drawn behind it afterwards.
        // The later queue lets opaque things come first.
        material.SetFloat("_DepthWrite", 0.0f);
        material.queue = kTransparentQueue;
    }
}

void Place(const tinygltf::Node& node, Transform& transform) {
    Vector3 position = NumbersOr(node.translation, Vector3(0.0f));
    Vector3 scale = NumbersOr(node.scale, Vector3(1.0f));
    const Vector4 turn = NumbersOr(node.rotation, Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    // The file stores x, y, z, w, but this constructor takes w first.
    Quaternion rotation(turn.w, turn.x, turn.y, turn.z);
    if (!node.matrix.empty()) {
        const Matrix4 matrix = NumbersOr(node.matrix, Matrix4(1.0f));
        const glm::mat3 axes(matrix);
        position = matrix[3];
        // A rotation cannot mirror, so a negative determinant goes into the sign of the x scale.
        // Axes of length 2, 3 and 4 with determinant -24 give the scale (-2, 3, 4). The rotation
        // is then taken from the y and z axes, which keep their direction.
        scale = {std::copysign(glm::length(axes[0]), glm::determinant(axes)), glm::length(axes[1]),
                 glm::length(axes[2])};
        rotation = LookRotation(axes[2], axes[1]);
    }
    transform.SetLocalPlacement(FromGltf(position), Normalized(FromGltf(rotation)), scale);
}

/// Tracks find their nodes by path, so no name may have a slash or be a sibling's.
std::string NodeName(const tinygltf::Node& node, int index, Transform& parent) {
    std::string name = Base::ReplaceAll(NameOr(node.name, "Node", index), "/", "_");
    // If the parent already has an "Arm", node 7 of that name becomes "Arm_7". The loop goes on
    // because that name may be taken as well.
    while (parent.Find(name)) {
        name += fmt::format("_{}", index);
    }
    return name;
}

// Clips

std::vector<Vector4> ReadKeyValues(const GltfFile& gltf, int accessor, ChannelKind kind) {
    std::vector<Vector4> values;
    if (kind == ChannelKind::Rotation) {
        // Rotations and positions go through the same conversion as the nodes in Place, so a clip
        // agrees with the pose that it replaces. Scales stay as they are in both.
        for (const Vector4 rotation : gltf.Read<Vector4>(accessor)) {
            values.push_back(Pack(FromGltf(UnpackRotation(rotation))));
        }
    } else {
        for (const Vector3 vector : gltf.Read<Vector3>(accessor)) {
            values.emplace_back(kind == ChannelKind::Position ? FromGltf(vector) : vector, 0.0f);
        }
    }
    return values;
}

Track ReadTrack(const GltfFile& gltf, const tinygltf::AnimationSampler& sampler, const Channel& channel) {
    Track track{channel, sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear};
    track.times = gltf.Read<float>(sampler.input);
    track.values = ReadKeyValues(gltf, sampler.output, channel.kind);
    if (sampler.interpolation == "CUBICSPLINE") {
        track.interpolation = Interpolation::Cubic;
        const std::array lists{&track.inSlopes, &track.values, &track.outSlopes};
        // Cubic samplers store an in-slope, a value and an out-slope for each key, and these are
        // dealt out in turn. With two keys, entries 0 and 3 go to the in-slopes, 1 and 4 to the
        // values, 2 and 5 to the out-slopes. The exchange empties `values` first, because it is
        // both the source and one of the targets.
        for (std::size_t next = 0; const Vector4 value : std::exchange(track.values, {})) {
            lists[next++ % lists.size()]->push_back(value);
        }
    }
    return track;
}

// Reads one file, once: the lists below fill up as Read proceeds, and its steps rely on what
// earlier ones left there.
class ModelReader {
public:
    explicit ModelReader(AssetFile& file) : m_file(file) {}

    void Read() {
        const auto root = m_file.Create<SceneObject>("", nullptr);
        for (int index = 0; index < std::ssize(m_model.materials); ++index) {
            m_materials.push_back(ReadMaterial(index));
        }
        for (int index = 0; index < std::ssize(m_model.meshes); ++index) {
            m_meshes.push_back(ReadMesh(index));
        }
        // The default scene is -1 when the file names none, and then the first one is used.
        for (const int node : Entry(m_model.scenes, std::max(m_model.defaultScene, 0), "scene").nodes) {
            ReadNode(node, *root, 1);
        }
        // A skin may name nodes that come after its own.
        for (std::size_t index = 0; index < m_objects.size(); ++index) {
            // Nodes that the chosen scene does not reach have no object, and so get no renderer.
            if (m_objects[index] && m_model.nodes[index].mesh >= 0) {
                AddRenderer(m_model.nodes[index], *m_objects[index]);
            }
        }
        // Tracks name their targets by path, so the hierarchy must be complete by now.
        ReadClips();
        if (!m_model.skins.empty() || !m_model.animations.empty()) {
            root->AddComponent<AnimationController>();
        }
    }

private:
    Handle<Texture> TextureAt(int index) {
        if (index < 0) {
            return nullptr;
        }
        // A reference into the list, so the texture made below is kept there. Materials that share
        // a texture decode its image once.
        Handle<Texture>& texture = Entry(m_textures, index, "texture");
        if (!texture) {
            const tinygltf::Texture& source = m_model.textures[index];
            texture = m_file.Create<Texture>(Image::Decode(m_gltf.ImageBytes(source.source)));
            texture->SetName(NameOr(m_model.images[source.source].name, "Texture", index));
            // These come before ApplySampler, which changes only what the sampler asks for.
            texture->filter = TextureFilter::Trilinear;
            texture->wrap = TextureWrap::Repeat;
            ApplySampler(source.sampler < 0 ? tinygltf::Sampler() : Entry(m_model.samplers, source.sampler, "sampler"),
                         *texture);
        }
        return texture;
    }

    Handle<Material> ReadMaterial(int index) {
        const tinygltf::Material& source = m_model.materials[index];
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        const bool unlit = source.extensions.contains("KHR_materials_unlit");
        const auto material = m_file.Create<Material>(Shader::Find(unlit ? Shaders::kUnlit : Shaders::kLit));
        material->SetName(NameOr(source.name, "Material", index));
        material->SetVector(MainColorId(), NumbersOr(surface.baseColorFactor, Vector4(1.0f)));
        material->SetTexture(MainTextureId(), TextureAt(surface.baseColorTexture.index));
        material->SetVector("_EmissionColor", {NumbersOr(source.emissiveFactor, Vector3(0.0f)), 1.0f});
        material->SetTexture("_EmissionMap", TextureAt(source.emissiveTexture.index));
        // Gloss is the opposite of roughness: a roughness of 0.3 gives 0.7.
        material->SetFloat("_Glossiness", 1.0f - static_cast<float>(surface.roughnessFactor));
        material->SetFloat("_Cull", static_cast<float>(source.doubleSided ? CullMode::Off : CullMode::Back));
        ApplyAlphaMode(source, *material);
        return material;
    }

    /// Each primitive becomes a sub-mesh.
    Handle<Mesh> ReadMesh(int index) {
        MeshData data;
        for (const tinygltf::Primitive& primitive : m_model.meshes[index].primitives) {
            // Append adds the sub-meshes in the order of the primitives, and AddRenderer lists the
            // materials in that same order, so the two match by index.
            data.Append(ReadPrimitive(m_gltf, primitive));
        }
        // The file keeps bind poses with the skin, but here they belong to the mesh. They come
        // from the first node that uses this mesh with a skin.
        const auto user = std::ranges::find_if(
            m_model.nodes, [&](const tinygltf::Node& node) { return node.mesh == index && node.skin >= 0; });
        if (user != m_model.nodes.end()) {
            data.bindPoses = ReadBindPoses(Entry(m_model.skins, user->skin, "skin"));
        }
        const auto mesh = m_file.Create<Mesh>(std::move(data));
        mesh->SetName(NameOr(m_model.meshes[index].name, "Mesh", index));
        return mesh;
    }

    [[nodiscard]] std::vector<Matrix4> ReadBindPoses(const tinygltf::Skin& skin) const {
        std::vector<Matrix4> poses;
        if (skin.inverseBindMatrices >= 0) {
            for (const Matrix4& pose : m_gltf.Read<Matrix4>(skin.inverseBindMatrices)) {
                poses.push_back(FromGltf(pose));
            }
        }
        // Makes one pose for each joint. Where the file gives none, glTF means the identity.
        poses.resize(skin.joints.size(), Matrix4(1.0f));
        return poses;
    }

    void ReadNode(int index, SceneObject& parent, int depth) {
        Handle<SceneObject>& object = Entry(m_objects, index, "node");
        // An object that is already there means that the node was reached before, through a second
        // parent or a cycle, so this also keeps a cyclic file from recursing on.
        if (object || depth > kMaxNodeDepth) {
            throw FormatError(fmt::format("node {} has two parents or lies too deep", index));
        }
        const tinygltf::Node& node = m_model.nodes[index];
        // The name is chosen before the object joins its parent, so it is compared with the
        // siblings only.
        object = Create<SceneObject>(NodeName(node, index, *parent.GetTransform()), nullptr);
        object->GetTransform()->SetParent(parent.GetTransform(), false);
        Place(node, *object->GetTransform());
        for (const int child : node.children) {
            ReadNode(child, *object, depth + 1);
        }
    }

    void AddRenderer(const tinygltf::Node& node, SceneObject& object) const {
        const Handle<Mesh> mesh = Entry(m_meshes, node.mesh, "mesh");
        if (node.skin >= 0) {
            const auto skinned = object.AddComponent<SkinnedRenderer>();
            skinned->mesh = mesh;
            for (const int joint : Entry(m_model.skins, node.skin, "skin").joints) {
                const Handle<SceneObject> bone = Entry(m_objects, joint, "node");
                // A joint outside the scene gives a null bone instead of being skipped, because
                // vertices refer to bones by their position in this list.
                skinned->bones.push_back(bone ? bone->GetTransform() : nullptr);
            }
        } else {
            object.AddComponent<MeshRenderer>()->mesh = mesh;
        }
        Renderer::Materials materials;
        for (const tinygltf::Primitive& primitive : m_model.meshes[node.mesh].primitives) {
            // Primitives without a material share the lit shader's default one, so the list still
            // has an entry for each sub-mesh.
            materials.push_back(primitive.material < 0 ? Material::Default(Shaders::kLit)
                                                       : Entry(m_materials, primitive.material, "material"));
        }
        object.GetComponent<Renderer>()->SetSharedMaterials(std::move(materials));
    }

    void ReadClips() {
        std::map<std::string, Handle<MotionClip>> clips;
        for (int index = 0; index < std::ssize(m_model.animations); ++index) {
            const auto clip = m_file.Create<MotionClip>(ReadTracks(m_model.animations[index]));
            clip->SetName(NameOr(m_model.animations[index].name, "Clip", index));
            // If two clips have the same name, emplace keeps the first, and settings for that name
            // go to it.
            clips.emplace(clip->Name(), clip);
        }
        for (const auto& [name, fields] : Base::MemberOr(m_file.Settings(), "clips", Base::Value::Map())) {
            // Settings for a clip that does not exist stop the import, so a misspelt name is
            // noticed.
            if (!clips.contains(name.AsText())) {
                throw FormatError(fmt::format("the model has no clip \"{}\"", name.AsText()));
            }
            m_file.SetFields(*clips[name.AsText()], fields);
        }
    }

    /// Morph weights, and nodes outside the scene, are left out.
    [[nodiscard]] std::vector<Track> ReadTracks(const tinygltf::Animation& animation) const {
        static const std::map<std::string, ChannelKind> kKinds{
            {"translation", ChannelKind::Position}, {"rotation", ChannelKind::Rotation}, {"scale", ChannelKind::Scale}};
        std::vector<Track> tracks;
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const auto kind = kKinds.find(source.target_path);
            const Handle<SceneObject> target = Entry(m_objects, source.target_node, "node");
            if (kind != kKinds.end() && target) {
                const Handle<Transform> node = target->GetTransform();
                // Paths are relative to the root, so its name and the slash are cut off: under a
                // root "Bot", "Bot/Hips/Spine" becomes "Hips/Spine".
                const Channel channel{node->Path().substr(node->Root()->Name().size() + 1), kind->second};
                tracks.push_back(ReadTrack(m_gltf, Entry(animation.samplers, source.sampler, "sampler"), channel));
            }
        }
        return tracks;
    }

    // Members are initialized in the order of declaration, and each of the next ones uses an
    // earlier one: the document is read from the file, the model comes from the document, and two
    // lists get their sizes from the model. Reordering them would read members that are not yet
    // set.
    AssetFile& m_file;
    const GltfFile m_gltf{m_file};
    const tinygltf::Model& m_model = m_gltf.Model();
    // Each by its index in the file.
    std::vector<Handle<Texture>> m_textures{m_model.textures.size()};
    // Has its full length from the start and does not grow, so the reference that ReadNode holds
    // stays valid while it recurses.
    std::vector<Handle<SceneObject>> m_objects{m_model.nodes.size()};
    std::vector<Handle<Material>> m_materials;
    std::vector<Handle<Mesh>> m_meshes;
};

}  // namespace

// The parsed document lives only as long as this call, and errors pass through to the caller.
void ImportModel(AssetFile& file) {
    ModelReader(file).Read();
}

}  // namespace Engine
