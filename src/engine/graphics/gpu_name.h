#pragma once

namespace Engine {

/// Owns one GL object. It is empty until `Make` is called, and empty again once its device has closed.
class GpuName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuName(Kind kind) noexcept : m_kind(kind) {}
    GpuName(const GpuName&) = delete;
    GpuName& operator=(const GpuName&) = delete;
    ~GpuName() { Reset(); }

    /// Replaces the object by a new one. Throws without a device.
    unsigned Make();
    void Reset() noexcept;
    /// 0 when empty.
    [[nodiscard]] unsigned Get() const noexcept;
    explicit operator bool() const noexcept { return Get() != 0; }

private:
    Kind m_kind;
    unsigned m_name = 0;
    unsigned m_device = 0;
};

}  // namespace Engine
