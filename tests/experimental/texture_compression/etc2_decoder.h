/*
 * Turns one 16-byte ETC2 RGBA block into 16 RGBA8 pixels and tells which colour mode the block
 * used. DecodeEtc2Block reads two 64-bit words, the first for alpha and the second for colour, and
 * each fills its own bytes of the same DecodedBlock. The colour word picks its mode through one
 * bit and through base colours that leave their range. Individual and differential blocks then
 * share DecodeHalves, T and H blocks share DecodePaints, and planar blocks are computed in place.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

// A plain ETC2 RGBA decoder, read off the format's definition and kept apart from the encoder, so that a test can tell
// what a block holds without trusting the code that wrote it.
namespace Torvik::Experimental::RTC::Decoder {

enum class ColourMode { Individual, Differential, T, H, Planar };

struct DecodedBlock {
    ColourMode mode = ColourMode::Individual;
    /// RGBA8, row by row from the block's first row.
    std::array<std::uint8_t, 64> pixels{};
};

namespace Detail {

// The first byte lands in bits 63 to 56, so the bit positions used below hold on any machine,
// whatever its own byte order.
inline std::uint64_t ReadBigEndian(const std::uint8_t* bytes) {
    std::uint64_t word = 0;
    for (int byte = 0; byte < 8; ++byte) {
        word = (word << 8) | bytes[byte];
    }
    return word;
}

// Takes count bits whose lowest is bit low: Field(word, 59, 5) reads bits 63 to 59.
inline int Field(std::uint64_t word, int low, int count) {
    return static_cast<int>((word >> low) & ((1u << count) - 1));
}

// Reads three bits as two's complement: 0 to 3 stay as they are, and 4 to 7 become -4 to -1.
inline int SignExtend3(int value) {
    return value >= 4 ? value - 8 : value;
}

inline std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

/// The format numbers a block's pixels down each column in turn.
inline int Position(int x, int y) {
    return x * 4 + y;
}

// The pixel at (0, 0) has its index in bits 47 to 45 and the one at (3, 3) in bits 2 to 0. With
// base 100, multiplier 2, table 0 and index 3 the alpha is 100 - 15 x 2 = 70. A multiplier of 0
// gives every pixel the base.
inline void DecodeAlpha(std::uint64_t word, DecodedBlock& block) {
    static constexpr int kTables[16][8] = {
        {-3, -6, -9, -15, 2, 5, 8, 14}, {-3, -7, -10, -13, 2, 6, 9, 12}, {-2, -5, -8, -13, 1, 4, 7, 12},
        {-2, -4, -6, -13, 1, 3, 5, 12}, {-3, -6, -8, -12, 2, 5, 7, 11},  {-3, -7, -9, -11, 2, 6, 8, 10},
        {-4, -7, -8, -11, 3, 6, 7, 10}, {-3, -5, -8, -11, 2, 4, 7, 10},  {-2, -6, -8, -10, 1, 5, 7, 9},
        {-2, -5, -8, -10, 1, 4, 7, 9},  {-2, -4, -8, -10, 1, 3, 7, 9},   {-2, -5, -7, -10, 1, 4, 6, 9},
        {-3, -4, -7, -10, 2, 3, 6, 9},  {-1, -2, -3, -10, 0, 1, 2, 9},   {-4, -6, -8, -9, 3, 5, 7, 8},
        {-3, -5, -7, -9, 2, 4, 6, 8},
    };
    const int base = Field(word, 56, 8);
    const int multiplier = Field(word, 52, 4);
    const int table = Field(word, 48, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int index = Field(word, 45 - 3 * Position(x, y), 3);
            block.pixels[(y * 4 + x) * 4 + 3] = Byte(base + kTables[table][index] * multiplier);
        }
    }
}

// Leaves the fourth byte alone, since it belongs to DecodeAlpha, and clamps, so callers may pass
// sums outside 0 to 255.
inline void Put(DecodedBlock& block, int x, int y, int r, int g, int b) {
    std::uint8_t* pixel = &block.pixels[(y * 4 + x) * 4];
    pixel[0] = Byte(r);
    pixel[1] = Byte(g);
    pixel[2] = Byte(b);
}

/// The two index bits of a pixel: the high one in the upper half of the low 32 bits.
inline int Selector(std::uint64_t word, int x, int y) {
    // The pixel at (0, 0) uses bits 16 and 0, the one at (3, 3) bits 31 and 15.
    const int at = Position(x, y);
    return (Field(word, 16 + at, 1) << 1) | Field(word, at, 1);
}

// Each half has its own base colour and modifier table. With flip set the halves lie one above the
// other, otherwise side by side. Selectors 0 and 1 brighten and 2 and 3 darken, by the same amount
// in all three channels: base 100 with table 0 and selector 3 gives 92.
inline void DecodeHalves(std::uint64_t word, const int (&base)[2][3], DecodedBlock& block) {
    static constexpr int kTables[8][4] = {{2, 8, -2, -8},       {5, 17, -5, -17},    {9, 29, -9, -29},
                                          {13, 42, -13, -42},   {18, 60, -18, -60},  {24, 80, -24, -80},
                                          {33, 106, -33, -106}, {47, 183, -47, -183}};
    const int tables[2] = {Field(word, 37, 3), Field(word, 34, 3)};
    const bool flip = Field(word, 32, 1) != 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int half = flip ? (y >= 2 ? 1 : 0) : (x >= 2 ? 1 : 0);
            const int modifier = kTables[tables[half]][Selector(word, x, y)];
            Put(block, x, y, base[half][0] + modifier, base[half][1] + modifier, base[half][2] + modifier);
        }
    }
}

inline void DecodePaints(std::uint64_t word, const int (&paints)[4][3], DecodedBlock& block) {
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int* paint = paints[Selector(word, x, y)];
            Put(block, x, y, paint[0], paint[1], paint[2]);
        }
    }
}

// Repeats the four bits, since 17 is 16 + 1: 10 becomes 170 and 15 becomes 255.
inline int Four(int value) {
    return value * 17;
}

// Fills the low three bits from the top ones, so that 31 reaches 255 and not 248; 16 becomes 128 +
// 4 = 132.
inline int Five(int value) {
    return (value << 3) | (value >> 2);
}

inline void DecodeColour(std::uint64_t word, DecodedBlock& block) {
    static constexpr int kDistances[8] = {3, 6, 11, 16, 23, 32, 41, 64};
    if (Field(word, 33, 1) == 0) {
        block.mode = ColourMode::Individual;
        const int base[2][3] = {{Four(Field(word, 60, 4)), Four(Field(word, 52, 4)), Four(Field(word, 44, 4))},
                                {Four(Field(word, 56, 4)), Four(Field(word, 48, 4)), Four(Field(word, 40, 4))}};
        DecodeHalves(word, base, block);
        return;
    }
    // Sums outside 0 to 31 are no error but the mark of another mode: a red of 31 + 1 = 32 means
    // T. The order of the tests matters, because red decides before green and green before blue,
    // whatever the later sums hold.
    const int r = Field(word, 59, 5) + SignExtend3(Field(word, 56, 3));
    const int g = Field(word, 51, 5) + SignExtend3(Field(word, 48, 3));
    const int b = Field(word, 43, 5) + SignExtend3(Field(word, 40, 3));
    if (r < 0 || r > 31) {
        block.mode = ColourMode::T;
        // The first red is split around bit 58: its high two bits are 60 and 59, its low two 57
        // and 56.
        const int first[3] = {Four((Field(word, 59, 2) << 2) | Field(word, 56, 2)), Four(Field(word, 52, 4)),
                              Four(Field(word, 48, 4))};
        const int second[3] = {Four(Field(word, 44, 4)), Four(Field(word, 40, 4)), Four(Field(word, 36, 4))};
        const int d = kDistances[(Field(word, 34, 2) << 1) | Field(word, 32, 1)];
        const int paints[4][3] = {{first[0], first[1], first[2]},
                                  {second[0] + d, second[1] + d, second[2] + d},
                                  {second[0], second[1], second[2]},
                                  {second[0] - d, second[1] - d, second[2] - d}};
        DecodePaints(word, paints, block);
    } else if (g < 0 || g > 31) {
        block.mode = ColourMode::H;
        const int r1 = Field(word, 59, 4);
        const int g1 = (Field(word, 56, 3) << 1) | Field(word, 52, 1);
        const int b1 = (Field(word, 51, 1) << 3) | Field(word, 47, 3);
        const int r2 = Field(word, 43, 4);
        const int g2 = Field(word, 39, 4);
        const int b2 = Field(word, 35, 4);
        // Only two bits of the distance index are stored. The third is the order of the two
        // colours, compared as 12-bit numbers, with equal colours giving 1: 0xF00 against 0x0F0
        // gives 1, and the same pair swapped gives 0.
        const int order = ((r1 << 8) | (g1 << 4) | b1) >= ((r2 << 8) | (g2 << 4) | b2) ? 1 : 0;
        const int d = kDistances[(Field(word, 34, 1) << 2) | (Field(word, 32, 1) << 1) | order];
        const int one[3] = {Four(r1), Four(g1), Four(b1)};
        const int two[3] = {Four(r2), Four(g2), Four(b2)};
        const int paints[4][3] = {{one[0] + d, one[1] + d, one[2] + d},
                                  {one[0] - d, one[1] - d, one[2] - d},
                                  {two[0] + d, two[1] + d, two[2] + d},
                                  {two[0] - d, two[1] - d, two[2] - d}};
        DecodePaints(word, paints, block);
    } else if (b < 0 || b > 31) {
        block.mode = ColourMode::Planar;
        // Widen six and seven bits to eight by repeating the top bits, so that 63 and 127 both
        // become 255.
        const auto six = [](int v) { return (v << 2) | (v >> 4); };
        const auto seven = [](int v) { return (v << 1) | (v >> 6); };
        const int o[3] = {six(Field(word, 57, 6)), seven((Field(word, 56, 1) << 6) | Field(word, 49, 6)),
                          six((Field(word, 48, 1) << 5) | (Field(word, 43, 2) << 3) | Field(word, 39, 3))};
        const int h[3] = {six((Field(word, 34, 5) << 1) | Field(word, 32, 1)), seven(Field(word, 25, 7)),
                          six(Field(word, 19, 6))};
        const int v[3] = {six(Field(word, 13, 6)), seven(Field(word, 6, 7)), six(Field(word, 0, 6))};
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                int c[3];
                for (int k = 0; k < 3; ++k) {
                    // The colours o, h and v stand at (0, 0), (4, 0) and (0, 4), so h and v lie
                    // just outside the block. Everything is scaled by 4, and the 2 rounds the
                    // division: o = 0, h = 255, v = 0 at x = 2 gives (510 + 2) >> 2 = 128.
                    // Negative values become 0 here, and Put cuts those above 255.
                    const int value = x * (h[k] - o[k]) + y * (v[k] - o[k]) + 4 * o[k] + 2;
                    c[k] = value < 0 ? 0 : value >> 2;
                }
                Put(block, x, y, c[0], c[1], c[2]);
            }
        }
    } else {
        block.mode = ColourMode::Differential;
        // The first base is the five stored bits alone. The second is r, g and b, which already
        // include the offsets and are known here to lie within 0 to 31.
        const int first[3] = {Field(word, 59, 5), Field(word, 51, 5), Field(word, 43, 5)};
        const int base[2][3] = {{Five(first[0]), Five(first[1]), Five(first[2])}, {Five(r), Five(g), Five(b)}};
        DecodeHalves(word, base, block);
    }
}

}  // namespace Detail

inline DecodedBlock DecodeEtc2Block(std::span<const std::uint8_t, 16> bytes) {
    DecodedBlock block;
    Detail::DecodeAlpha(Detail::ReadBigEndian(bytes.data()), block);
    Detail::DecodeColour(Detail::ReadBigEndian(bytes.data() + 8), block);
    return block;
}

}  // namespace Torvik::Experimental::RTC::Decoder
