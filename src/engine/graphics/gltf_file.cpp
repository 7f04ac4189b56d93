/*
 * Loads a glTF model, text or binary, through tinygltf and hands out its contents as bytes and
 * floats. The constructor parses the JSON on its own first, then has the library fill m_model,
 * with other files read through the AssetFile and images left encoded. Buffer ranges are checked
 * when they are read: ReadFloats and ImageBytes both go through ViewBytes for that. Data that
 * fails a check throws a FormatError.
 */
#include "engine/graphics/gltf_file.h"

#include <cstring>
#include <limits>

#include "base/json_value.h"

namespace Engine {
namespace {

using Base::FormatError;

/// Up to here a float holds an index exactly.
constexpr std::size_t kMaxElements = 1 << 24;

template <class T>
float ReadComponent(const char* bytes, bool normalized) {
    T stored;
    std::memcpy(&stored, bytes, sizeof stored);
    const auto number = static_cast<float>(stored);
    // Integers are scaled by their type's maximum, so an unsigned byte of 255 becomes 1. A signed
    // byte of -128 would give -1.008, hence the lower limit. Floats ignore the flag.
    return normalized && std::is_integral_v<T> ? std::max(number / std::numeric_limits<T>::max(), -1.0f) : number;
}

struct ComponentType {
    int code;
    std::size_t size;
    float (*read)(const char* bytes, bool normalized);
};

// ReadFloats refuses a component type that has no row here.
constexpr ComponentType kComponentTypes[] = {
    {TINYGLTF_COMPONENT_TYPE_BYTE, 1, &ReadComponent<std::int8_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, 1, &ReadComponent<std::uint8_t>},
    {TINYGLTF_COMPONENT_TYPE_SHORT, 2, &ReadComponent<std::int16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 2, &ReadComponent<std::uint16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, 4, &ReadComponent<std::uint32_t>},
    {TINYGLTF_COMPONENT_TYPE_FLOAT, 4, &ReadComponent<float>},
};

// Makes no copy, so the view is valid only while the vector lives unchanged.
std::string_view AsText(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The library's callback for files beside the model; the last argument is the AssetFile given as
// user_data.
bool ReadAsset(std::vector<unsigned char>* bytes, std::string*, const std::string& path, void* file) {
    const std::string read = static_cast<const AssetFile*>(file)->ReadOther(path);
    bytes->assign(read.begin(), read.end());
    return true;
}

/// Images are decoded when a material needs them. One in a buffer is not touched here: its range is unchecked.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    if (image->bufferView < 0) {
        image->image.assign(bytes, bytes + size);
    }
    return true;
}

/// The JSON inside a binary file.
std::string_view JsonChunk(std::string_view bytes) {
    // A 12-byte header comes first, then the chunk's length at 12, its type at 16 and its content
    // from 20 on. A length beyond the end of the file is cut to what is there by substr.
    constexpr std::size_t kLengthAt = 12;
    constexpr std::size_t kStart = 20;
    if (bytes.size() < kStart) {
        throw FormatError("the model is cut short");
    }
    std::uint32_t length = 0;
    std::memcpy(&length, &bytes[kLengthAt], sizeof length);
    return bytes.substr(kStart, length);
}

}  // namespace

GltfFile::GltfFile(const AssetFile& file) {
    const std::string& bytes = file.Bytes();
    const bool isBinary = bytes.starts_with("glTF");
    // The library would follow any depth of nesting until the stack ran out.
    static_cast<void>(Base::ParseDocument(isBinary ? JsonChunk(bytes) : bytes, file.Path()));

    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&KeepEncoded, nullptr);
    // Every file is said to exist, which leaves finding it to ReadAsset. The const_cast only fits
    // the pointer into user_data; ReadAsset makes it const again.
    loader.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return true; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = &ReadAsset,
                           .user_data = const_cast<AssetFile*>(&file)});
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    const bool loaded = isBinary
                            ? loader.LoadBinaryFromMemory(&m_model, &error, &warning,
                                                          reinterpret_cast<const unsigned char*>(bytes.data()), size)
                            : loader.LoadASCIIFromString(&m_model, &error, &warning, bytes.data(), size, "");
    if (!loaded) {
        throw FormatError(fmt::format("the model is corrupt ({})", Base::Trim(error)));
    }
    // A required extension means the model cannot be read properly without it, so even one is
    // refused.
    if (!m_model.extensionsRequired.empty()) {
        throw FormatError("the model needs the extension " + m_model.extensionsRequired.front());
    }
}

std::string_view GltfFile::ImageBytes(int index) const {
    const tinygltf::Image& image = Entry(m_model.images, index, "image");
    // An image in a buffer has its range checked here, on use. Either way the bytes belong to
    // m_model and must not outlive this object.
    return image.bufferView < 0 ? AsText(image.image) : ViewBytes(image.bufferView);
}

std::string_view GltfFile::ViewBytes(int index) const {
    const tinygltf::BufferView& view = Entry(m_model.bufferViews, index, "buffer view");
    const std::string_view buffer = AsText(Entry(m_model.buffers, view.buffer, "buffer").data);
    // Subtracting avoids a sum of offset and length that could wrap around. In a buffer of 100
    // bytes, offset 90 leaves 10, so a length of 11 throws.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        throw FormatError(fmt::format("buffer view {} leaves its buffer", index));
    }
    return buffer.substr(view.byteOffset, view.byteLength);
}

std::vector<float> GltfFile::ReadFloats(int index, int components) const {
    const tinygltf::Accessor& accessor = Entry(m_model.accessors, index, "accessor");
    const auto type = std::ranges::find(kComponentTypes, accessor.componentType, &ComponentType::code);
    // Refusing a count of 0 also keeps the count - 1 below from wrapping around.
    if (type == std::end(kComponentTypes) || tinygltf::GetNumComponentsInType(accessor.type) != components ||
        accessor.sparse.isSparse || accessor.count == 0 || accessor.count > kMaxElements) {
        throw FormatError(fmt::format("accessor {} is sparse, empty, too long or of the wrong type", index));
    }
    const std::string_view bytes = ViewBytes(accessor.bufferView);
    const std::size_t size = type->size * components;
    // A byteStride of 0 means tightly packed, so three floats advance by 12 bytes, or by 32 in a
    // view with that stride. The view's index was checked by ViewBytes just before.
    const std::size_t stride = std::max(size, m_model.bufferViews[accessor.bufferView].byteStride);
    // The last element needs its own size, not a whole stride: 3 elements of 12 bytes at stride 32
    // take 76 bytes.
    if (accessor.byteOffset > bytes.size() ||
        stride * (accessor.count - 1) + size > bytes.size() - accessor.byteOffset) {
        throw FormatError(fmt::format("accessor {} leaves its buffer view", index));
    }
    std::vector<float> floats;
    floats.reserve(accessor.count * components);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        // Components follow each other within an element, and the padding up to the next stride is
        // skipped.
        for (std::size_t offset = 0; offset < size; offset += type->size) {
            floats.push_back(type->read(&bytes[accessor.byteOffset + stride * element + offset], accessor.normalized));
        }
    }
    return floats;
}

}  // namespace Engine
