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
/// Values set by name last until they are set again, and reach every kernel that declares them. Main thread only.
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

    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    /// Read with `texelFetch` through a `sampler2D` of that name.
    void SetTexture(int kernel, std::string_view name, Handle<Texture> texture);
    /// A storage block of that name; its binding is what the file declares.
    void SetBuffer(int kernel, std::string_view name, Handle<ComputeBuffer> buffer);

    /// Runs that many work groups, and lets whatever reads the kernel's results next see them. Throws for a count that
    /// is negative or beyond what the device takes, for a kernel whose texture or buffer is missing or released, and
    /// without a device. Nothing runs for a count of 0.
    void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ = 1);

private:
    struct Kernel {
        std::string name;
        int size[3] = {1, 1, 1};
        std::map<std::string, Handle<Texture>, std::less<>> textures;
        std::map<std::string, Handle<ComputeBuffer>, std::less<>> buffers;
        std::unique_ptr<GpuName> program;
        unsigned device = 0;
    };

    [[nodiscard]] Kernel& KernelAt(int kernel);
    /// Compiled for this opening of the device.
    unsigned ProgramOf(Kernel& kernel);
    void Bind(Kernel& kernel, unsigned program);

    std::string m_code;
    std::vector<Kernel> m_kernels;
    std::map<std::string, int, std::less<>> m_ints;
    std::map<std::string, float, std::less<>> m_floats;
};

}  // namespace Engine
