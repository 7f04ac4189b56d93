#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {
class Image;
}

/// Our ETC2 RGBA encoder, in the form that runs on the CPU. The compute program "TextureCompressETC2" is the same
/// encoder step for step, in integers only, so both give the same bytes for the same pixels.
///
/// A block's alpha is fitted by each of the sixteen EAC tables with three multipliers around the one that spans the
/// block's range. Its colour is tried in the two ETC1 modes (individual and differential, both ways of splitting the
/// block), in the planar mode (a least-squares plane), and in the T and H modes (two clusters, parted at the block's
/// two most distant colours and refined once); the smallest squared RGB error wins, the earlier on a tie.
namespace Torvik::Experimental::RTC {

/// One 4 x 4 block of the ETC2 RGBA format as the GPU stores it: eight bytes of alpha, then eight of colour, each a
/// 64-bit word with its most significant byte first. Copied raw into a texel of four 32-bit unsigned integers, it is
/// the same sixteen bytes.
using Etc2Block = std::array<std::uint8_t, 16>;

/// Sixteen RGBA8 pixels, row by row, the first row being the one nearest the texture's origin.
using BlockPixels = std::span<const std::uint8_t, 64>;

/// Any thread.
[[nodiscard]] Etc2Block EncodeEtc2Block(BlockPixels pixels);

/// The blocks that cover the picture, row by row from its bottom row (the order in which GL takes them), encoded by
/// the job system's workers. A partial block at the right or top edge repeats the picture's last column or row.
/// Main thread, like every job that is scheduled.
[[nodiscard]] std::vector<Etc2Block> EncodeEtc2(const Engine::Image& image);

/// Blocks per side for a side of that many pixels.
[[nodiscard]] constexpr int BlocksFor(int pixels) {
    return (pixels + 3) / 4;
}

/// The same blocks as bytes, block after block: what a compressed upload takes.
[[nodiscard]] std::span<const std::uint8_t> BlockBytes(std::span<const Etc2Block> blocks);

}  // namespace Torvik::Experimental::RTC
