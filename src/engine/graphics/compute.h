#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/gpu_name.h"
#include "engine/graphics/texture.h"
#include "engine/maths/maths.h"

namespace Engine {

/// Numbers that compute kernels read and write: `count` elements of `stride` bytes. It keeps no copy in memory: what
/// is written goes to the GPU at once, and reading waits for the kernels dispatched before. Main thread only.
///
/// Without a device it holds nothing, and writing and reading throw.
class ComputeBuffer final : public EngineObject {
public:
    /// Throws for a count or a stride that is not positive.
    ComputeBuffer(int count, int stride);

    [[nodiscard]] int Count() const noexcept { return m_count; }
    [[nodiscard]] int Stride() const noexcept { return m_stride; }
    /// Until `Release`, and again once it is written.
    [[nodiscard]] bool IsAllocated() const noexcept { return static_cast<bool>(m_name); }

    /// Fills it from the start; throws where `bytes` is longer than the buffer.
    void SetData(std::span<const std::byte> bytes);
    void GetData(std::span<std::byte> bytes) const;
    template <class T>
    void SetData(std::span<const T> values) {
        SetData(std::as_bytes(values));
    }
    template <class T>
    void GetData(std::span<T> values) const {
        GetData(std::as_writable_bytes(values));
    }
    /// Gives the GPU memory back. A kernel cannot use it until it is written again.
    void Release() noexcept { m_name.Reset(); }

    /// Binds it as shader storage at `binding`. The device must be open.
    void BindAt(unsigned binding);

    /// A buffer that scene shaders read, or write, through the storage block of that name, while it is set; null
    /// removes it. A name that has none falls back on the random-write target at the block's binding.
    static void SetGlobal(std::string_view name, Handle<ComputeBuffer> buffer);
    [[nodiscard]] static Handle<ComputeBuffer> Global(std::string_view name);
    /// The buffer that draws bind at storage binding `index` (as in `layout(std430, binding = 1)`), for shaders that
    /// write while they draw, until it is cleared. Null clears one. Throws for an index beyond what the device binds.
    static void SetRandomWriteTarget(int index, Handle<ComputeBuffer> buffer);
    [[nodiscard]] static Handle<ComputeBuffer> RandomWriteTarget(int index);
    static void ClearRandomWriteTargets();

private:
    void Allocate();

    int m_count;
    int m_stride;
    GpuName m_name{GpuName::Kind::Buffer};
};

/// A program of GLSL compute kernels, from a ".compute" file:
///
///     #pragma compute Tools/Sum
///     #pragma kernel CSMain 32 4
///     uniform int Width;
///     layout(std430, binding = 0) buffer Output { int cells[]; };
///     void CSMain() { ... }
///
/// Each kernel names a function of the file and the size of its work group in x, y (and z, 1 if left out). A kernel is
/// compiled when it is first dispatched, with its function as `main`; a failure throws with the compiler's message.
/// GLSL's reserved words `input` and `output` may name uniforms: they are renamed for the compiler.
///
/// Values set by name last until they are set again, and reach every kernel that declares them, whatever the uniform's
/// type: floats fill `float`, vector and matrix uniforms and arrays of them in order, integers `int`, `uint` and `bool`
/// ones, each converted where the other kind was set; what is missing is zero. Names that no kernel declares are
/// ignored. Textures and buffers are set for one kernel. Main thread only.
///
/// A texture feeds a sampler (`sampler2D`, `isampler2D`, `usampler2D`, `sampler3D`: read with `texelFetch` or
/// `texture`) or a storage image (`image2D`, `iimage2D`, `uimage2D`), which takes a render texture with
/// `enableRandomWrite`. An image declares its format as GLSL names it ("rg32f", "rgba32ui"); on a device without
/// images of two channels these are widened to four, in the declaration as in the texture.
class ComputeShader final : public EngineObject {
public:
    /// Throws `Base::FormatError` for a file without a name or a kernel, or with a malformed directive.
    explicit ComputeShader(std::string_view text);
    ~ComputeShader() override;

    /// Whether the device runs compute kernels; false while it is closed.
    [[nodiscard]] static bool IsSupported();

    /// Throws for a kernel that the file does not declare.
    [[nodiscard]] int FindKernel(std::string_view name) const;
    [[nodiscard]] bool HasKernel(std::string_view name) const;
    [[nodiscard]] int KernelCount() const noexcept { return static_cast<int>(m_kernels.size()); }

    void SetInt(std::string_view name, int value) { SetInts(name, {value}); }
    void SetInts(std::string_view name, std::vector<int> values);
    void SetBool(std::string_view name, bool value) { SetInts(name, {value ? 1 : 0}); }
    void SetFloat(std::string_view name, float value) { SetFloats(name, {value}); }
    void SetFloats(std::string_view name, std::vector<float> values);
    void SetVector(std::string_view name, Vector4 value);
    void SetVectors(std::string_view name, std::span<const Vector4> values);
    /// Column by column.
    void SetMatrix(std::string_view name, const Matrix4& value);
    void SetMatrices(std::string_view name, std::span<const Matrix4> values);
    /// A sampler or a storage image of that name; an image gets mip level `mip`.
    void SetTexture(int kernel, std::string_view name, Handle<Texture> texture, int mip = 0);
    /// A storage block of that name; its binding is what the file declares.
    void SetBuffer(int kernel, std::string_view name, Handle<ComputeBuffer> buffer);

    /// Runs that many work groups, and lets whatever reads the kernel's results next see them. Throws for a count that
    /// is negative or beyond what the device takes, for a kernel whose texture or buffer is missing or released, for an
    /// image whose texture kernels may not write, and without a device. Nothing runs for a count of 0.
    void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ = 1);

private:
    struct Values {
        std::vector<float> floats;
        std::vector<int> ints;
        bool integers = false;
    };
    struct TextureSlot {
        Handle<Texture> texture;
        int mip = 0;
    };
    struct Kernel {
        std::string name;
        int size[3] = {1, 1, 1};
        std::map<std::string, TextureSlot, std::less<>> textures;
        std::map<std::string, Handle<ComputeBuffer>, std::less<>> buffers;
        std::unique_ptr<GpuName> program;
        unsigned device = 0;
        /// The program's active uniforms, once it is linked.
        struct Uniform {
            std::string name;
            int location;
            unsigned type;
            int count;
        };
        std::vector<Uniform> uniforms;
    };

    [[nodiscard]] Kernel& KernelAt(int kernel);
    /// Compiled for this opening of the device.
    unsigned ProgramOf(Kernel& kernel);
    void Bind(Kernel& kernel, unsigned program);
    void BindTextures(Kernel& kernel, unsigned program);

    std::string m_code;
    std::vector<Kernel> m_kernels;
    std::map<std::string, Values, std::less<>> m_values;
};

}  // namespace Engine
