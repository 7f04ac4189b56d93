#pragma once

#include <tiny_gltf.h>

#include <span>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "engine/assets/asset_file.h"
#include "engine/maths/maths.h"

/// TinyGLTF is slow to compile: include this file only where models are read.
namespace Engine {

/// A parsed ".gltf" or ".glb". The library checks few of a file's indices and offsets, so all data is reached through
/// these functions. They throw `Base::FormatError`.
class GltfFile {
public:
    /// The files that it names are found as assets are, never on the disk.
    explicit GltfFile(const AssetFile& file);

    [[nodiscard]] const tinygltf::Model& Model() const noexcept { return m_model; }

    /// An accessor's elements as `T`s, which must have as many components: `float`, a vector or a matrix.
    template <class T>
    [[nodiscard]] std::vector<T> Read(int accessor) const {
        const std::vector<float> floats = ReadFloats(accessor, sizeof(T) / sizeof(float));
        std::vector<T> elements(floats.size() * sizeof(float) / sizeof(T));
        std::ranges::copy(std::as_bytes(std::span(floats)), std::as_writable_bytes(std::span(elements)).begin());
        return elements;
    }

    /// The bytes of a PNG or a JPEG.
    [[nodiscard]] std::string_view ImageBytes(int image) const;

private:
    [[nodiscard]] std::vector<float> ReadFloats(int accessor, int components) const;
    [[nodiscard]] std::string_view ViewBytes(int view) const;

    tinygltf::Model m_model;
};

/// The entry of one of a model's lists that an index in the file names.
template <class List>
[[nodiscard]] auto& Entry(List& list, int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(list)) {
        throw Base::FormatError(fmt::format("the model has no {} {}", what, index));
    }
    return list[index];
}

/// The format is right-handed: X is turned around, so that a model still faces +Z.
[[nodiscard]] inline Vector3 FromGltf(Vector3 vector) {
    return {-vector.x, vector.y, vector.z};
}
[[nodiscard]] inline Quaternion FromGltf(Quaternion rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}
[[nodiscard]] inline Matrix4 FromGltf(const Matrix4& matrix) {
    const Matrix4 mirror = Compose(Vector3(0.0f), kIdentityRotation, {-1.0f, 1.0f, 1.0f});
    return mirror * matrix * mirror;
}

}  // namespace Engine
