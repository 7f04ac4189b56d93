#pragma once

#include "engine/graphics/texture.h"

namespace Engine {

/// A volume of pixels that shaders sample through a `sampler3D`, slice by slice from z = 0. Its pixels stay in memory;
/// the GPU gets them again when it is next sampled after a change. Shaders that take a flat texture see it as black,
/// and a `sampler3D` given a flat one sees black too. Main thread only.
class Texture3D final : public Texture {
public:
    /// All zero. Throws for an impossible size, and for a compressed format.
    Texture3D(int width, int height, int depth, PixelFormat format = PixelFormat::Rgba8);

    [[nodiscard]] int Depth() const noexcept { return m_depth; }

    /// Both throw outside the volume.
    void SetVoxel(int x, int y, int z, Color color);
    [[nodiscard]] Color Voxel(int x, int y, int z) const;

    /// Of slice 0.
    [[nodiscard]] Color Pixel(int x, int y) const override { return Voxel(x, y, 0); }
    [[nodiscard]] Image Read() const override;
    void Resize(int width, int height) override;

    void Bind() override;

    /// Of every slice.
    [[nodiscard]] std::size_t MemoryBytes() const noexcept override { return m_voxels.size(); }
    [[nodiscard]] std::size_t GpuBytes() const noexcept override;

private:
    [[nodiscard]] std::size_t OffsetOf(int x, int y, int z) const;

    int m_depth;
    std::vector<std::uint8_t> m_voxels;
    bool m_stale = true;
    bool m_mipsMade = false;
    GpuName m_volume{GpuName::Kind::Texture};
};

}  // namespace Engine
