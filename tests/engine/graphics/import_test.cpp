/*
 * Writes asset files into the test host's resource folder, loads them through BuiltIn::Load and
 * checks the drawn picture, the pixels or the log. The model is kept as JSON text and a generated
 * buffer, from which the tests build a text file, a binary file and damaged variants. The
 * Importing fixture writes the shared image and buffer in its constructor; each test adds its own
 * files before it loads anything, since Write has to come before the first load.
 */
#include <stb/stb_image_write.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/assets/built_in.h"
#include "engine/engine_types.h"
#include "engine/graphics/built_in_shaders.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/cloning.h"
#include "stage.h"
#include "support/test_host.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::HasSubstr;

/// Two squares that face +Z. Seen from there, the textured one is on the left, and its node lifts both by 1.
constexpr std::string_view kModel = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Stand", "translation": [0, 1, 0], "children": [1]}, {"name": "Sign", "mesh": 0}],
    "meshes": [{"name": "Boards", "primitives": [
        {"attributes": {"POSITION": 0, "TEXCOORD_0": 2}, "indices": 3, "material": 0},
        {"attributes": {"POSITION": 1}, "indices": 3, "material": 1}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}},
                  {"name": "Plain", "pbrMetallicRoughness": {"baseColorFactor": [0, 1, 1, 1]}}],
    "textures": [{"source": 0, "sampler": 0}],
    "samplers": [{"magFilter": 9728}],
    "images": [{"uri": "colors.png"}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC3"},
                  {"bufferView": 1, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC2"},
                  {"bufferView": 1, "byteOffset": 8, "componentType": 5121, "count": 6, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 96}, {"buffer": 0, "byteOffset": 96, "byteLength": 14}],
    "buffers": [{"uri": "sign.bin", "byteLength": 112}]
})";

// Copies the numbers as they lie in memory, so multi-byte values come out in the byte order of the
// machine. glTF expects little-endian.
template <class T>
std::string BytesOf(std::initializer_list<T> numbers) {
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(T)};
}

// Builds the 112 bytes that kModel describes: 24 floats for the corners of two squares (96 bytes),
// four texture coordinates of two bytes (8), six indices (6) and two bytes of padding. Both
// squares use the same indices. A coordinate byte of 255 is normalised to 1, and v is 1 at the
// lower corners because glTF counts it downwards.
std::string ModelBuffer() {
    return BytesOf<float>({-1, 0, 0, 0, 0, 0, 0, 1, 0, -1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}) +
           BytesOf<std::uint8_t>({0, 255, 255, 255, 255, 0, 0, 0, 0, 1, 2, 2, 3, 0, 0, 0});
}

// Packs the same model into one glTF binary. The buffer loses its uri, as its bytes now follow in
// the file, while the image stays a separate file.
std::string BinaryModel() {
    std::string json = Base::ReplaceAll(kModel, R"("uri": "sign.bin", )", "");
    // Chunks have to end on a multiple of four bytes, and JSON is padded with spaces: 1001 bytes
    // would become 1004.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto length = static_cast<std::uint32_t>(json.size());
    // The total is a 12-byte header, two chunk headers of 8 bytes, the JSON and the 112-byte
    // buffer, hence length + 140.
    return "glTF" + BytesOf<std::uint32_t>({2, length + 140, length}) + "JSON" + json +
           BytesOf<std::uint32_t>({112, 0x004e4942}) + ModelBuffer();
}

// A Stage with a test host whose Resources folder holds the image and buffer that the model refers
// to.
class Importing : public Stage {
protected:
    // The host member is initialised before this body runs, so Write can already use its folders.
    // The engine types are registered because prefabs name their components by class.
    Importing() {
        RegisterEngineTypes(Base::Types());
        Write("colors.png", FourColors().EncodePng());
        Write("sign.bin", ModelBuffer());
    }

    /// Before the first load.
    void Write(std::string_view name, std::string_view bytes) const {
        Base::WriteBytes(fmt::format("{}/Resources/{}", host.folders.data, name), bytes);
    }

    TestHost& host = TestHost::Install();
};

TEST_F(Importing, AModelIsLitAndTexturedAndABlockRecoloursOneSlot) {
    Write("text.gltf", kModel);
    Write("binary.glb", BinaryModel());
    // Moves the camera to the other side, since the squares face +Z and the stage looks from -Z.
    camera->GetTransform()->SetPosition({0, 0, 10});
    camera->GetTransform()->LookAt(Vector3(0.0f));
    // Without ambient light the picture depends on the one light. Turned by 120 degrees, it meets
    // the squares 60 degrees off their normal, and cos 60 = 0.5 halves each colour.
    Place<Atmosphere>()->ambientColor = kBlack;
    Place<Light>()->GetTransform()->SetEulerAngles({0, 120, 0});
    PropertySet block;
    block.SetColor("_Color", kMagenta);

    for (const char* file : {"text.gltf", "binary.glb"}) {
        const auto model = Clone(*BuiltIn::Load<SceneObject>(file));
        // The untextured square spans x 0 to 1 and, lifted by its parent node, y 1 to 2. At 16
        // pixels to the unit around the centre 32 that is 32 to 48 and 48 to 64.
        EXPECT_EQ(AreaOf(screen.Frame(), {0, 0.5f, 0.5f}), (Rect{32, 48, 16, 16}));

        const auto renderer = model->GetTransform()->Find("Stand/Sign")->Owner()->GetComponent<MeshRenderer>();
        // Slot 1 is the second sub-mesh, so cyan turns magenta while the texture on slot 0 keeps
        // its colours.
        renderer->SetBlock(&block, 1);
        const Image picture = screen.Frame();
        KeepPicture(picture, "model");
        EXPECT_EQ(AreaOf(picture, {0.5f, 0, 0.5f}), (Rect{32, 48, 16, 16}));
        EXPECT_EQ(AreaOf(picture, {0.5f, 0, 0}), (Rect{16, 48, 8, 8}));
        EXPECT_EQ(AreaOf(picture, {0.5f, 0.5f, 0.5f}), (Rect{24, 56, 8, 8}));

        // One material is left for two sub-meshes. Pixel (40, 56) is the middle of the second
        // square, which must not be drawn with the material of the first.
        renderer->SetSharedMaterials({renderer->SharedMaterial()});
        EXPECT_THAT(screen.Frame().At(40, 56), IsColor(kBlack)) << "a sub-mesh without a material";
        // Removes the clone, or it would still be in the picture when the next file is checked.
        DestroyNow(model);
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Importing, ATemplateBringsItsMaterialsShadersMeshesAndSprites) {
    // Import settings lie beside the image under its full name plus ".import". The sprite "Blue"
    // is the upper left texel, and at one pixel per unit it is drawn 16 pixels wide.
    Write("colors.png.import", R"({"filter": "Point", "sprite": {"border": [1, 0, 0, 0]},
                                   "sprites": {"Blue": {"rect": [0, 1, 1, 1], "pixelsPerUnit": 1}}})");
    // Reuses the text of a built-in shader under a new name, so Shader::Find below can only find
    // it through the loaded file.
    Write("own.shader", Base::ReplaceAll(*BuiltInShaderText(Shaders::kUnlit), "Torvik/Unlit", "Game/Own"));
    // The tiling maps 0..1 to 0.5..1 in both directions, which picks the white upper right texel.
    // Multiplied by the colour #ffff00 it gives the yellow expected below.
    Write("crate.mat", R"({"shader": "own.shader", "textures": {"_MainTex": "colors.png"},
                           "values": {"_Color": "#ffff00", "_Cutoff": 0.5, "_MainTexTiling": [0.5, 0.5, 0.5, 0.5]}})");
    Write("yard.prefab", R"({"children": [
        {"position": [-1, 0, 0],
         "components": [{"class": "Engine.MeshRenderer", "mesh": "meshes/cube", "sharedMaterial": "crate.mat"}]},
        {"components": [{"class": "Engine.SpriteRenderer", "sprite": "colors.png#Blue"}]}]})");
    Clone(*BuiltIn::Load<SceneObject>("yard"));

    const Image picture = screen.Frame();
    // The cube at x = -1 spans -1.5 to -0.5, which is pixels 8 to 24. The sprite at 0 follows
    // directly from 24 to 40.
    EXPECT_EQ(AreaOf(picture, {1, 1, 0}), (Rect{8, 24, 16, 16}));
    EXPECT_EQ(AreaOf(picture, kBlue), (Rect{24, 24, 16, 16}));
    EXPECT_EQ(BuiltIn::Load<Sprite>("colors")->border.x, 1.0f);

    // A cloned material still refers to the same shader and texture; these are not copied with it.
    const auto copy = CloneAny(*BuiltIn::Load<Material>("crate")).As<Material>();
    EXPECT_EQ(copy->shader, Shader::Find("Game/Own"));
    EXPECT_EQ(copy->GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(copy->GetTexture("_MainTex"), BuiltIn::Load<Texture>("colors"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Importing, AJpegLoadsUprightAndOpaque) {
    const std::uint8_t whiteOverBlack[] = {255, 0};
    std::string jpeg;
    // The encoder may hand over its output in several pieces, so each call appends. The lambda
    // captures nothing, since it has to convert to a plain function pointer, and gets the string
    // through the void pointer.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // One pixel wide, two high, one grey channel. The encoder takes the top row first, and Pixel
    // counts y from below, so white is expected at y = 1.
    stbi_write_jpg_to_func(append, &jpeg, 1, 2, 1, whiteOverBlack, 100);
    Write("photo.jpg", jpeg);

    const auto texture = BuiltIn::Load<Texture>("photo");
    EXPECT_THAT(texture->Pixel(0, 1), IsColor(kWhite));
    EXPECT_THAT(texture->Pixel(0, 0), IsColor(kBlack));
}

TEST_F(Importing, ATargaLoadsUprightInEitherRowOrder) {
    // Two pixels of true colour with alpha, blue-green-red order: red over green when the top row comes first.
    const auto targa = [](std::uint8_t descriptor) {
        return BytesOf<std::uint8_t>(
            {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 32, descriptor, 0, 0, 255, 255, 0, 255, 0, 255});
    };
    // Bit 0x20 of the descriptor says that the top row comes first, and the 8 stands for eight
    // alpha bits. The pixel bytes are the same in both files, so red lands at y = 1 here and at y
    // = 0 in the other.
    Write("top.tga", targa(0x28));
    Write("bottom.tga", targa(0x08));

    const auto top = BuiltIn::Load<Texture>("top");
    EXPECT_THAT(top->Pixel(0, 1), IsColor(Color(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_THAT(top->Pixel(0, 0), IsColor(Color(0.0f, 1.0f, 0.0f, 1.0f)));
    const auto bottom = BuiltIn::Load<Texture>("bottom");
    EXPECT_THAT(bottom->Pixel(0, 0), IsColor(Color(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Importing, ACorruptFileIsOneLoggedFailure) {
    // Swaps one piece of the model's text, so each variant is broken in a single place.
    const auto model = [](std::string_view from, std::string_view to) { return Base::ReplaceAll(kModel, from, to); };
    // Some files contradict themselves: the runs in "runs.tga" fill 4 of 16 pixels, and
    // "index.mesh" uses corners 1 and 2 of a mesh with one. "index.gltf" reads texture coordinates
    // as indices, up to 255 for four corners. "deep.gltf" nests 100,000 arrays, which must not
    // exhaust the stack, and in "cycle.gltf" a node is its parent's parent. "outside.gltf" names
    // an absolute path outside the Resources folder.
    const std::pair<std::string, std::string> files[] = {
        {"empty.png", ""},
        {"cut.png", FourColors().EncodePng().substr(0, 45)},
        {"noise.jpg", "\xff\xd8 noise"},
        {"png.tga", FourColors().EncodePng()},
        {"cut.tga", BytesOf<std::uint8_t>({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 4, 0, 32, 8, 1, 2})},
        {"runs.tga", BytesOf<std::uint8_t>({0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 4, 0, 32, 8, 0x83, 1, 2, 3, 4})},
        {"unnamed.shader", "void main() {}"},
        {"field.mat", R"({"colour": 1})"},
        {"index.mesh", R"({"positions": [[0, 0, 0]], "subMeshes": [[0, 1, 2]]})"},
        {"cut.glb", BinaryModel().substr(0, BinaryModel().size() - 50)},
        {"deep.gltf", std::string(100'000, '[')},
        {"count.gltf", model(R"("count": 6)", R"("count": 600)")},
        {"view.gltf", model(R"("byteLength": 14)", R"("byteLength": 1400)")},
        {"index.gltf", model(R"("byteOffset": 8)", R"("byteOffset": 0)")},
        {"accessor.gltf", model(R"("POSITION": 1)", R"("POSITION": 9)")},
        {"material.gltf", model(R"("material": 1)", R"("material": 2)")},
        {"cycle.gltf", model(R"("mesh": 0)", R"("children": [0])")},
        {"image.gltf", model("colors.png", "sign.bin")},
        {"outside.gltf", model("sign.bin", "/dev/zero")},
    };
    // All files are written first, because the first load in the next loop ends the time for
    // writing.
    for (const auto& [name, bytes] : files) {
        Write(name, bytes);
    }
    for (const auto& [name, bytes] : files) {
        // Clearing the log for each file lets the check demand exactly one error, and that one has
        // to name the file.
        log.Clear();
        EXPECT_FALSE(BuiltIn::Load(name)) << name;
        EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace Engine
