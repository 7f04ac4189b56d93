/*
 * Describes textures, shaders, materials, compute objects and meshes to a `Base::TypeRegistry`,
 * giving each the name, members and documentation by which it is reached from outside C++.
 * `RegisterGraphicsResourceTypes` is the one entry point and runs a private function for each
 * group of types. Entries point straight at C++ members where the signatures suit; lambdas and
 * small helpers stand between where a value must be converted, an overload chosen or a result
 * wrapped in a new object. A material's entries are split by kind into plain values and textures,
 * and are put back through separate setters.
 */
#include "engine/graphics/resource_types.h"

#include "engine/graphics/texture_3d.h"
#include "engine/graphics/texture_copy.h"

#include "engine/graphics/compute.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/property_id_converter.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_copy.h"
#include "engine/graphics/texture_memory.h"

namespace Engine {
namespace {

using Base::FromValue;
using Base::Value;
using TexturesByName = std::map<std::string, Handle<Texture>>;

// A material's values are stored as two maps by name, which is what files hold and clones receive.

/// A number, a colour's text, a list of numbers, or a colour, vector or matrix.
PropertyValue ToPropertyValue(const Value& value) {
    // A single number fills x and leaves the rest zero: 0.5 becomes (0.5, 0, 0, 0), and `ValuesOf`
    // later gives that vector rather than the number. Integers become floats too, so they are
    // exact only up to 16777216.
    if (value.GetKind() == Value::Kind::Integer || value.GetKind() == Value::Kind::Float) {
        return Vector4(value.AsFloat(), 0.0f, 0.0f, 0.0f);
    }
    // Text is taken to be a colour and nothing else. A colour must be caught here, before the
    // branch for small values, which would read anything but a matrix as a `Vector4`.
    if (value.GetKind() == Value::Kind::Text || value.GetType() == &Base::TypeOf<Color>()) {
        return ToVector(FromValue<Color>(value));
    }
    if (value.GetSmall()) {
        return value.GetType() == &Base::TypeOf<Matrix4>() ? PropertyValue(FromValue<Matrix4>(value))
                                                           : PropertyValue(FromValue<Vector4>(value));
    }
    // What is left is read as a list of floats. Exactly four become a vector, so [1, 2, 3, 4] is
    // stored as a `Vector4`, while [1, 2, 3] or sixteen numbers stay a list. A float array of
    // length four therefore does not keep its kind when it passes through here.
    const auto list = FromValue<std::vector<float>>(value);
    return list.size() == 4 ? PropertyValue(Vector4(list[0], list[1], list[2], list[3])) : PropertyValue(list);
}

// Gives every entry that is not a texture; `TexturesOf` gives the others, so each entry lands in
// exactly one of the two maps. The map is built anew on each call, and changing it does not touch
// the material.
Value::Map ValuesOf(const Material& material) {
    Value::Map values;
    for (const auto& [id, value] : material.Entries()) {
        if (!std::holds_alternative<Handle<Texture>>(value)) {
            // The visit turns whichever kind the entry holds into a `Value`. Its type then tells
            // `ToPropertyValue` how to read it back.
            values.emplace_back(id.Name(), std::visit([](const auto& held) { return Base::ToValue(held); }, value));
        }
    }
    return values;
}

// Sets the names in the map and leaves the material's other entries alone, so a name that is
// absent from the map is not removed. An empty map changes nothing.
void SetValues(Material& material, const Value::Map& values) {
    for (const auto& [name, value] : values) {
        material.Set(name.AsText(), ToPropertyValue(value));
    }
}

TexturesByName TexturesOf(const Material& material) {
    TexturesByName textures;
    for (const auto& [id, value] : material.Entries()) {
        // An entry that holds a null handle still counts as a texture and keeps its name in the
        // map, so it is passed on as null instead of being dropped.
        if (const auto* texture = std::get_if<Handle<Texture>>(&value)) {
            textures.emplace(id.Name(), *texture);
        }
    }
    return textures;
}

// Like `SetValues`, this adds to or replaces what the material has; textures that the map does not
// name stay.
void SetTextures(Material& material, const TexturesByName& textures) {
    for (const auto& [name, texture] : textures) {
        material.SetTexture(name, texture);
    }
}

// In the chains below, `Names` and `DocMember` belong to the member registered just before them,
// so a new member must not be put between a member and its lines. Default arguments fill the last
// parameters.
void RegisterTextures(Base::TypeRegistry& types) {
    // The list serves every kind of texture, so it also holds formats that some refuse:
    // `RenderTexture` throws for `Alpha8` and `Etc2Rgba8`. The name "Rgba8" is used again as the
    // default argument of the texture constructors below, and the two must agree.
    types
        .Enum<PixelFormat>("Engine.PixelFormat", {{"Rgba8", PixelFormat::Rgba8},
                                                  {"Alpha8", PixelFormat::Alpha8},
                                                  {"RgbaHalf", PixelFormat::RgbaHalf},
                                                  {"RgbaFloat", PixelFormat::RgbaFloat},
                                                  {"RedFloat", PixelFormat::RedFloat},
                                                  {"Rgb8", PixelFormat::Rgb8},
                                                  {"RgbPackedFloat", PixelFormat::RgbPackedFloat},
                                                  {"Red8", PixelFormat::Red8},
                                                  {"Rg8", PixelFormat::Rg8},
                                                  {"Rgb565", PixelFormat::Rgb565},
                                                  {"RgHalf", PixelFormat::RgHalf},
                                                  {"RgFloat", PixelFormat::RgFloat},
                                                  {"RgInt", PixelFormat::RgInt},
                                                  {"RgbaUInt", PixelFormat::RgbaUInt},
                                                  {"Etc2Rgba8", PixelFormat::Etc2Rgba8}})
        .Doc("The layouts of a texture's pixels: bytes, 565, half and full floats, integers and compressed ETC2 "
             "blocks.");
    types
        .Enum<TextureFilter>("Engine.TextureFilter", {{"Point", TextureFilter::Point},
                                                      {"Bilinear", TextureFilter::Bilinear},
                                                      {"Trilinear", TextureFilter::Trilinear}})
        .Doc("How a texture is sampled between its pixels.");
    types
        .Enum<TextureWrap>(
            "Engine.TextureWrap",
            {{"Repeat", TextureWrap::Repeat}, {"Clamp", TextureWrap::Clamp}, {"Mirror", TextureWrap::Mirror}})
        .Doc("How a texture is sampled outside its edges.");

    // Several members registered here are virtual, such as `Resize`, `Pixel` and `GpuBytes`, so
    // calling them on a render texture runs that class's override. `Decode` wraps the decoded
    // image in a new texture on each call. The byte counts are cast to a signed 64-bit integer
    // before they are handed over. Width, height and format have no setters; the size changes
    // through `Resize`.
    types.Class<Texture, EngineObject>("Engine.Texture")
        .Doc("A picture that shaders sample, with its origin at the bottom left.")
        .Constructor<int, int, PixelFormat>({"Rgba8"})
        .Static("Decode", [](std::string_view bytes) { return Create<Texture>(Image::Decode(bytes)); })
        .Static("Plain", &Texture::Plain)
        .ReadOnly("width", &Texture::Width)
        .ReadOnly("height", &Texture::Height)
        .ReadOnly("format", &Texture::Format)
        .Field("filter", &Texture::filter)
        .Field("wrap", &Texture::wrap)
        .Field("mipmaps", &Texture::mipmaps)
        .Field("anisoLevel", &Texture::anisoLevel)
        .Method("Resize", &Texture::Resize)
        .Method("GetPixel", &Texture::Pixel)
        .Method("SetPixel", &Texture::SetPixel)
        .Method("ReadPixels", &Texture::ReadPixels)
        .Names({"area", "x", "y"})
        .DocMember("Copies an area of the active render target, or of the screen, into the pixels at (x, y).")
        .Method("EncodePng", &Texture::EncodePng)
        .ReadOnly("isReadable", &Texture::IsReadable)
        .DocMember(
            "Whether its pixels are in memory; false for one drawn into, or whose content was copied on the GPU.")
        .ReadOnly("memoryBytes", [](const Texture& self) { return static_cast<std::int64_t>(self.MemoryBytes()); })
        .DocMember("Of the pixels that it keeps in memory.")
        .ReadOnly("gpuBytes", [](const Texture& self) { return static_cast<std::int64_t>(self.GpuBytes()); })
        .DocMember("Of its copy on the GPU, with its smaller copies and depth buffer; 0 while it has none.");

    types.Record<TextureMemory>("Engine.TextureMemory")
        .Doc("What the living textures take, in memory and on the GPU.")
        .Static("Measure", &TextureMemory::Measure)
        .DocMember("Sums over every texture that has not been destroyed; it walks all engine objects.")
        .Field("textures", &TextureMemory::textures)
        .Field("memoryBytes", &TextureMemory::memoryBytes)
        .Field("gpuBytes", &TextureMemory::gpuBytes)
        .Field("renderTextures", &TextureMemory::renderTextures)
        .Field("renderTextureBytes", &TextureMemory::renderTextureBytes);

    // Draws into one mip level with a painter made for this call alone. The level has to be chosen
    // before `Blit`, which has no parameter for it. A level above 0 can be a target only while
    // `mipmaps` is on and `autoGenerateMips` is off.
    const auto blit = [](RenderTexture& self, Handle<Texture> source, Handle<Material> material, int pass, int mip) {
        Painter painter(&self);
        painter.SetTarget(&self, mip);
        painter.Blit(source, material, pass);
    };
    // `Resize`, `GetPixel` and `gpuBytes` are not repeated, since those of `Texture` reach the
    // overrides. The constructor's two defaults are the depth bits and the format, so width and
    // height must be given. `ReadMip` wraps the pixels in a new `Texture` each time. `Blit` needs
    // only its source: `Blit(source)` runs with a null material, `kAllPasses` and mip 0.
    // `enableRandomWrite` and `autoGenerateMips` are plain fields, so setting them does no GPU
    // work by itself.
    types.Class<RenderTexture, Texture>("Engine.RenderTexture")
        .Doc("A texture that cameras and command buffers draw into, with mip levels that can be drawn one by one.")
        .Constructor<int, int, int, PixelFormat>({24, "Rgba8"})
        .StaticProperty("active", &RenderTexture::Active, &RenderTexture::SetActive)
        .Static("SupportsFormat", &RenderTexture::SupportsFormat)
        .Static("SupportsBlending", &RenderTexture::SupportsBlending)
        .Static("SupportsRandomWrite", &RenderTexture::SupportsRandomWrite)
        .DocMember("Whether kernels can write a texture of that format as a storage image.")
        .Static("StorageFormatName", &RenderTexture::StorageFormatName)
        .DocMember("How a kernel declares the image of that format on this device, such as \"rg32f\", or its "
                   "four-channel widening where the device has no such image format.")
        .StaticProperty("defaultHdrFormat", [] { return RenderTexture::DefaultHdrFormat(); })
        .ReadOnly("depthBits", &RenderTexture::DepthBits)
        .ReadOnly("mipCount", &RenderTexture::MipCount)
        .ReadOnly("unscaledSize", [](const RenderTexture& self) { return Vector2(self.UnscaledSize()); })
        .Property("useDynamicScale", &RenderTexture::UsesDynamicScale, &RenderTexture::SetDynamicScale)
        .Field("autoGenerateMips", &RenderTexture::autoGenerateMips)
        .Field("enableRandomWrite", &RenderTexture::enableRandomWrite)
        .DocMember("Whether compute kernels may write it; set it before the first use.")
        .ReadOnly("isCreated", &RenderTexture::IsCreated)
        .Method("Create", &RenderTexture::Create)
        .DocMember("Takes GPU memory now, cleared, rather than at the first use.")
        .Method("Release", &RenderTexture::Release)
        .Method("ReadMip", [](const RenderTexture& self, int mip) { return Create<Texture>(self.ReadMip(mip)); })
        .Method("Blit", blit, {nullptr, kAllPasses, 0})
        .Names({"source", "material", "pass", "mip"});

    // Only the format has a default; all three sizes must be given. Width and height are read
    // through the members of `Texture`, so `depth` is the one size added here.
    types.Class<Texture3D, Texture>("Engine.Texture3D")
        .Doc("A volume of pixels that shaders sample through a sampler3D, slice by slice.")
        .Constructor<int, int, int, PixelFormat>({"Rgba8"})
        .Names({"width", "height", "depth", "format"})
        .ReadOnly("depth", &Texture3D::Depth)
        .Method("SetVoxel", &Texture3D::SetVoxel)
        .Names({"x", "y", "z", "color"})
        .Method("GetVoxel", &Texture3D::Voxel)
        .Names({"x", "y", "z"});

    // The two forms get separate names. The lambda settles on the form with two textures, and the
    // cast picks the one with twelve parameters, because the bare name would not say which is
    // meant. The names listed for the region follow that signature in order: seven for the source
    // and the size, then five for the destination.
    types.Namespace("Engine.Graphics")
        .Doc("Copies between textures that leave the pixels as they are, on the GPU where the device allows it.")
        .Static("CopyTexture",
                [](Handle<Texture> source, Handle<Texture> destination) { Graphics::CopyTexture(source, destination); })
        .Names({"source", "destination"})
        .DocMember("The whole source, in texels of one size; a block of a compressed format counts as one texel.")
        .Static(
            "CopyTextureRegion",
            static_cast<void (*)(Handle<Texture>, int, int, int, int, int, int, Handle<Texture>, int, int, int, int)>(
                &Graphics::CopyTexture))
        .Names({"source", "sourceElement", "sourceMip", "sourceX", "sourceY", "width", "height", "destination",
                "destinationElement", "destinationMip", "destinationX", "destinationY"})
        .DocMember("A region of a mip level into a mip level of the destination, in pixels of each.");

    // `scale` has a getter alone and changes through `Resize`, which sets both directions together
    // and empties the textures that follow it. `Resize(0.5, 2)` gives a scale of (0.5, 1) after
    // clamping, so a following texture made as 1000 by 600 becomes 500 by 600.
    types.Namespace("Engine.ScalableBuffers")
        .Doc("The dynamic scale that render textures with useDynamicScale take, and cameras that draw into the screen "
             "with allowDynamicResolution.")
        .StaticProperty("scale", &ScalableBuffers::Scale)
        .Static("Resize", &ScalableBuffers::Resize);

    // The two constructors differ by the number of arguments: a texture alone, or a texture and
    // the rectangle within it.
    types.Class<Sprite, EngineObject>("Engine.Sprite")
        .Doc("A rectangle of a texture.")
        .Constructor<Handle<Texture>>()
        .Constructor<Handle<Texture>, Rect>()
        .Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

void RegisterProperties(Base::TypeRegistry& types) {
    // No constructor is registered for the set itself. `PropertyBlock`, which inherits all these
    // members, is the one to create for holding values; materials and the globals inherit them as
    // well.
    types.Class<PropertySet>("Engine.PropertySet")
        .Doc("Values for shaders' uniforms, by name.")
        .Method("SetFloat", &PropertySet::SetFloat)
        .Method("SetVector", &PropertySet::SetVector)
        .Method("SetColor", &PropertySet::SetColor)
        .Method("SetMatrix", &PropertySet::SetMatrix)
        .Method("SetTexture", &PropertySet::SetTexture)
        .Method("SetFloats", &PropertySet::SetFloats)
        .Method("SetVectors", &PropertySet::SetVectors)
        .Method("SetTiling", &PropertySet::SetTiling)
        .Method("SetTextureScale", &PropertySet::SetTextureScale)
        .Method("SetTextureOffset", &PropertySet::SetTextureOffset)
        .Method("GetFloat", &PropertySet::GetFloat)
        .Method("GetVector", &PropertySet::GetVector)
        .Method("GetColor", &PropertySet::GetColor)
        .Method("GetMatrix", &PropertySet::GetMatrix)
        .Method("GetTexture", &PropertySet::GetTexture)
        .Method("GetTiling", &PropertySet::GetTiling)
        .Method("GetTextureScale", &PropertySet::GetTextureScale)
        .Method("GetTextureOffset", &PropertySet::GetTextureOffset)
        .Method("Clear", &PropertySet::Clear)
        .ReadOnly("isEmpty", &PropertySet::IsEmpty);
    types.Class<KeywordSet>("Engine.KeywordSet")
        .Doc("Shader keywords: macros defined while a shader compiles.")
        .Field("keywords", &KeywordSet::keywords)
        .Method("SetKeyword", &KeywordSet::SetKeyword)
        .Method("HasKeyword", &KeywordSet::HasKeyword);

    // Adds no members, only an empty constructor to the ones inherited from `PropertySet`.
    types.Class<PropertyBlock, PropertySet>("Engine.PropertyBlock")
        .Doc("Shader values that override a material's for one renderer or draw.")
        .Constructor<>();
    // Inherits from both sets, so values and keywords are reached on one object. It has no
    // constructor here, as the single instance is handed out by `Shader`'s `globals`.
    types.Class<ShaderGlobals, PropertySet, KeywordSet>("Engine.ShaderGlobals")
        .Doc("Shader values for every draw where neither a block nor the material has one.");
}

void RegisterMaterials(Base::TypeRegistry& types) {
    // `PropertyId` returns its argument unchanged: the work is done when the caller's name is
    // converted to the parameter's type. `globals` returns a pointer to the one instance, so what
    // is set through it reaches that instance and not a copy.
    types.Class<Shader, EngineObject>("Engine.Shader")
        .Doc("Numbered passes of GLSL with their render state.")
        .Constructor<std::string_view>()
        .Static("Find", &Shader::Find)
        .Static("PropertyId", [](PropertyId id) { return id; })
        .StaticProperty("globals", [] { return &ShaderGlobals::Instance(); })
        .ReadOnly("passCount", &Shader::PassCount)
        .ReadOnly("isSupported", &Shader::IsSupported);

    // `values` and `textures` are not stored members: reading either builds a new map, and
    // assigning one runs the setter above, which merges. Changing a map that was read has no
    // effect until it is assigned back, and leaving a name out does not remove it from the
    // material.
    types.Class<Material, EngineObject, PropertySet, KeywordSet>("Engine.Material")
        .Doc("A shader with values and keywords for it.")
        .Constructor<Handle<Shader>>()
        .Field("shader", &Material::shader)
        .Field("queue", &Material::queue)
        .Field("values", &ValuesOf, &SetValues)
        .Field("textures", &TexturesOf, &SetTextures)
        .Method("Copy", &Material::Copy)
        .Method("HasProperty", &Material::HasProperty);
}

// Used for `int` and `float`, four bytes each. The span covers the list given, whatever the
// buffer's count and stride are.
template <class Number>
void WriteNumbers(ComputeBuffer& self, const std::vector<Number>& values) {
    self.SetData(std::span<const Number>(values));
}

template <class Number>
std::vector<Number> ReadNumbers(const ComputeBuffer& self) {
    // The size comes from the buffer's bytes, not from its count of elements: 10 elements with a
    // stride of 12 are 120 bytes, which gives 30 floats. The cast comes first so that the product
    // is not computed as an `int`, which 100000 elements of 32768 bytes would overflow.
    std::vector<Number> values(static_cast<std::size_t>(self.Count()) * self.Stride() / sizeof(Number));
    self.GetData(std::span<Number>(values));
    return values;
}

void RegisterCompute(Base::TypeRegistry& types) {
    // Numbers, vectors and matrices are set by name for the whole shader, while `SetTexture` and
    // `SetBuffer` also take the kernel that they are for. `SetTexture` uses mip 0 and `Dispatch`
    // one group in z when the last argument is left out. `SetVectorArray` goes by another name in
    // C++, `SetVectors`, and its lambda fixes the argument as a vector of `Vector4`.
    types.Class<ComputeShader, EngineObject>("Engine.ComputeShader")
        .Doc("GLSL compute kernels, each dispatched in work groups over buffers and textures.")
        .Constructor<std::string_view>()
        .StaticProperty("isSupported", &ComputeShader::IsSupported)
        .Method("FindKernel", &ComputeShader::FindKernel)
        .Names({"name"})
        .Method("HasKernel", &ComputeShader::HasKernel)
        .Names({"name"})
        .Method("SetInt", &ComputeShader::SetInt)
        .Names({"name", "value"})
        .Method("SetInts", &ComputeShader::SetInts)
        .Names({"name", "values"})
        .Method("SetBool", &ComputeShader::SetBool)
        .Names({"name", "value"})
        .Method("SetFloat", &ComputeShader::SetFloat)
        .Names({"name", "value"})
        .Method("SetFloats", &ComputeShader::SetFloats)
        .Names({"name", "values"})
        .DocMember("Fills a float, vector or matrix uniform, or an array of them, in order; the rest is zero.")
        .Method("SetVector", &ComputeShader::SetVector)
        .Names({"name", "value"})
        .Method("SetVectorArray", [](ComputeShader& self, const std::string& name,
                                     const std::vector<Vector4>& values) { self.SetVectors(name, values); })
        .Names({"name", "values"})
        .Method("SetMatrix", &ComputeShader::SetMatrix)
        .Names({"name", "value"})
        .Method("SetTexture", &ComputeShader::SetTexture, {0})
        .Names({"kernel", "name", "texture", "mip"})
        .DocMember("A sampler, or a storage image (a render texture with enableRandomWrite) at that mip level.")
        .Method("SetBuffer", &ComputeShader::SetBuffer)
        .Names({"kernel", "name", "buffer"})
        .Method("Dispatch", &ComputeShader::Dispatch, {Base::Value(1)})
        .Names({"kernel", "groupsX", "groupsY", "groupsZ"})
        .ReadOnly("kernelCount", &ComputeShader::KernelCount);
    // The buffer has no number type of its own: the integer and float members view the same bytes
    // without converting them. Writing the integer 1065353216 and reading floats gives 1.0.
    // `SetInts` and `SetFloats` start at the beginning, while `GetInts` and `GetFloats` size their
    // result to the whole buffer, so a short write may be read back with more numbers than it
    // wrote.
    types.Class<ComputeBuffer, EngineObject>("Engine.ComputeBuffer")
        .Doc("Numbers on the GPU that compute kernels read and write.")
        .Constructor<int, int>()
        .Names({"count", "stride"})
        .ReadOnly("count", &ComputeBuffer::Count)
        .ReadOnly("stride", &ComputeBuffer::Stride)
        .ReadOnly("isAllocated", &ComputeBuffer::IsAllocated)
        .Method("SetInts", &WriteNumbers<int>)
        .Names({"values"})
        .DocMember("Writes 32-bit integers from the start.")
        .Method("GetInts", &ReadNumbers<int>)
        .DocMember("Reads the whole buffer as 32-bit integers.")
        .Method("SetFloats", &WriteNumbers<float>)
        .Names({"values"})
        .DocMember("Writes 32-bit floats from the start.")
        .Method("GetFloats", &ReadNumbers<float>)
        .DocMember("Reads the whole buffer as 32-bit floats.")
        .Method("Release", &ComputeBuffer::Release)
        .Static("SetGlobal",
                [](const std::string& name, Handle<ComputeBuffer> buffer) { ComputeBuffer::SetGlobal(name, buffer); })
        .Names({"name", "buffer"})
        .DocMember("Scene shaders read it through the storage block of that name; nil removes it.")
        .Static("GetGlobal", [](const std::string& name) { return ComputeBuffer::Global(name); })
        .Names({"name"})
        .Static("SetRandomWriteTarget", &ComputeBuffer::SetRandomWriteTarget)
        .Names({"index", "buffer"})
        .DocMember("Draws bind it at that storage binding, for shaders that write while they draw; nil clears it.")
        .Static("ClearRandomWriteTargets", &ComputeBuffer::ClearRandomWriteTargets);
}

void RegisterMesh(Base::TypeRegistry& types) {
    // `uv` stands for the first entry of `uvs` alone. Its getter returns a copy, so changed
    // coordinates must be assigned back; the setter takes its list by value and moves it in.
    types.Record<MeshData>("Engine.MeshData")
        .Doc("The vertices and triangles of a mesh.")
        .Field("positions", &MeshData::positions)
        .Field("normals", &MeshData::normals)
        .Field("tangents", &MeshData::tangents)
        .Field("colors", &MeshData::colors)
        .Field(
            "uv", [](const MeshData& data) { return data.uvs[0]; },
            [](MeshData& data, std::vector<Vector2> uv) { data.uvs[0] = std::move(uv); })
        .Field("subMeshes", &MeshData::subMeshes);

    // `data` is a property over `Data` and `Set`, so assigning it passes the geometry to `Set` as
    // a whole. The vertex count, sub-mesh count and bounds can only be read.
    types.Class<Mesh, EngineObject>("Engine.Mesh")
        .Doc("Geometry to draw; it may change every frame.")
        .Constructor<>()
        .Constructor<MeshData>()
        .StaticProperty("quad", &Mesh::Quad)
        .StaticProperty("cube", &Mesh::Cube)
        .StaticProperty("sphere", &Mesh::Sphere)
        .Property("data", &Mesh::Data, &Mesh::Set)
        .ReadOnly("vertexCount", &Mesh::VertexCount)
        .ReadOnly("subMeshCount", &Mesh::SubMeshCount)
        .ReadOnly("bounds", &Mesh::GetBounds)
        .Field("readable", &Mesh::readable)
        .Method("Clear", &Mesh::Clear);
}

}  // namespace

void RegisterGraphicsResourceTypes(Base::TypeRegistry& types) {
    // This order registers `PropertySet` and `KeywordSet` before `Material` names them as bases,
    // and `Texture` before the classes that extend it. Keep bases ahead of derived types when
    // adding a group.
    RegisterTextures(types);
    RegisterProperties(types);
    RegisterMaterials(types);
    RegisterCompute(types);
    RegisterMesh(types);
}

}  // namespace Engine
