#include "experimental/texture_compression/etc2_encoder.h"

#include <algorithm>
#include <climits>

#include "engine/graphics/image.h"
#include "engine/jobs/jobs.h"

// Pixels are numbered row by row (p = 4 y + x); the format numbers them column by column (i = 4 x + y), and a
// pixel's index bits sit at that position. Every step here is mirrored in resources/TextureCompressETC2.compute:
// change both or neither.
namespace Torvik::Experimental::RTC {
namespace {

constexpr int kAlphaModifiers[16][8] = {
    {-3, -6, -9, -15, 2, 5, 8, 14}, {-3, -7, -10, -13, 2, 6, 9, 12}, {-2, -5, -8, -13, 1, 4, 7, 12},
    {-2, -4, -6, -13, 1, 3, 5, 12}, {-3, -6, -8, -12, 2, 5, 7, 11},  {-3, -7, -9, -11, 2, 6, 8, 10},
    {-4, -7, -8, -11, 3, 6, 7, 10}, {-3, -5, -8, -11, 2, 4, 7, 10},  {-2, -6, -8, -10, 1, 5, 7, 9},
    {-2, -5, -8, -10, 1, 4, 7, 9},  {-2, -4, -8, -10, 1, 3, 7, 9},   {-2, -5, -7, -10, 1, 4, 6, 9},
    {-3, -4, -7, -10, 2, 3, 6, 9},  {-1, -2, -3, -10, 0, 1, 2, 9},   {-4, -6, -8, -9, 3, 5, 7, 8},
    {-3, -5, -7, -9, 2, 4, 6, 8},
};
/// The table whose fifth modifier is 0: a block of one alpha is exact in it.
constexpr int kExactAlphaTable = 13;
constexpr int kExactAlphaIndex = 4;

/// The small and the large modifier of each ETC1 table. A pixel's two index bits pick +small, +large, -small, -large.
constexpr int kColourModifiers[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};
/// The distances of the T and H modes.
constexpr int kDistances[8] = {3, 6, 11, 16, 23, 32, 41, 64};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

struct Block {
    Rgb colour[16];
    int alpha[16];
};

int Clamp255(int value) {
    return std::clamp(value, 0, 255);
}

int Distance(Rgb x, Rgb y) {
    const int r = x.r - y.r;
    const int g = x.g - y.g;
    const int b = x.b - y.b;
    return r * r + g * g + b * b;
}

Rgb Shifted(Rgb colour, int by) {
    return {Clamp255(colour.r + by), Clamp255(colour.g + by), Clamp255(colour.b + by)};
}

/// Rounds an 8-bit channel to `levels` steps (15, 31, 63 or 127).
int Quantise(int channel, int levels) {
    return (channel * levels + 127) / 255;
}

Rgb Quantise(Rgb colour, int levels) {
    return {Quantise(colour.r, levels), Quantise(colour.g, levels), Quantise(colour.b, levels)};
}

Rgb Expand4(Rgb q) {
    return {q.r * 17, q.g * 17, q.b * 17};
}

Rgb Expand5(Rgb q) {
    return {(q.r << 3) | (q.r >> 2), (q.g << 3) | (q.g >> 2), (q.b << 3) | (q.b >> 2)};
}

int Expand6(int q) {
    return (q << 2) | (q >> 4);
}

int Expand7(int q) {
    return (q << 1) | (q >> 6);
}

int FormatIndex(int pixel) {
    return (pixel & 3) * 4 + (pixel >> 2);
}

std::uint64_t Bits(int value, int at) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(value)) << at;
}

// Alpha ------------------------------------------------------------------------------------------------------------

int AlphaValue(int base, int multiplier, const int* modifiers, int index) {
    return Clamp255(base + modifiers[index] * multiplier);
}

/// The choice of the lowest squared error, the first of equals.
struct Nearest {
    int index = 0;
    int error = INT_MAX;

    void Offer(int candidate, int candidateError) {
        if (candidateError < error) {
            index = candidate;
            error = candidateError;
        }
    }
};

Nearest NearestAlpha(int alpha, int base, int multiplier, const int* modifiers) {
    Nearest nearest;
    for (int index = 0; index < 8; ++index) {
        const int difference = AlphaValue(base, multiplier, modifiers, index) - alpha;
        nearest.Offer(index, difference * difference);
    }
    return nearest;
}

int AlphaError(const Block& block, int base, int multiplier, const int* modifiers) {
    int error = 0;
    for (int pixel = 0; pixel < 16; ++pixel) {
        error += NearestAlpha(block.alpha[pixel], base, multiplier, modifiers).error;
    }
    return error;
}

std::uint64_t EncodeAlpha(const Block& block) {
    int low = 255;
    int high = 0;
    for (int alpha : block.alpha) {
        low = std::min(low, alpha);
        high = std::max(high, alpha);
    }
    int bestBase = low;
    int bestMultiplier = 1;
    int bestTable = kExactAlphaTable;
    if (low != high) {
        int bestError = INT_MAX;
        for (int table = 0; table < 16; ++table) {
            const int* modifiers = kAlphaModifiers[table];
            const int span = modifiers[7] - modifiers[3];
            const int guess = (high - low + span / 2) / span;
            for (int step = -1; step <= 1; ++step) {
                // A multiplier of 0 is left out: not every decoder reads it the same way.
                const int multiplier = std::clamp(guess + step, 1, 15);
                const int base = (std::clamp(low + high - multiplier * (modifiers[3] + modifiers[7]), 0, 510) + 1) >> 1;
                const int error = AlphaError(block, base, multiplier, modifiers);
                if (error < bestError) {
                    bestError = error;
                    bestBase = base;
                    bestMultiplier = multiplier;
                    bestTable = table;
                }
            }
        }
    }
    std::uint64_t word = Bits(bestBase, 56) | Bits(bestMultiplier, 52) | Bits(bestTable, 48);
    for (int pixel = 0; pixel < 16; ++pixel) {
        const int index =
            low == high ? kExactAlphaIndex
                        : NearestAlpha(block.alpha[pixel], bestBase, bestMultiplier, kAlphaModifiers[bestTable]).index;
        word |= Bits(index, 45 - 3 * FormatIndex(pixel));
    }
    return word;
}

// The ETC1 modes ---------------------------------------------------------------------------------------------------

/// Which half a pixel is in: the right half, or with `flip` the upper one.
int HalfOf(int pixel, int flip) {
    return flip != 0 ? pixel >> 3 : (pixel & 3) >> 1;
}

/// +small, +large, -small, -large.
int ColourModifier(int table, int selector) {
    const int size = kColourModifiers[table][selector & 1];
    return selector < 2 ? size : -size;
}

Nearest NearestSelector(Rgb colour, Rgb base, int table) {
    Nearest nearest;
    for (int selector = 0; selector < 4; ++selector) {
        nearest.Offer(selector, Distance(Shifted(base, ColourModifier(table, selector)), colour));
    }
    return nearest;
}

struct HalfFit {
    int error = INT_MAX;
    int table = 0;
    /// The quantised base colour.
    Rgb q;
};

HalfFit FitHalf(const Block& block, int flip, int half, Rgb q, Rgb base) {
    HalfFit best;
    for (int table = 0; table < 8; ++table) {
        int error = 0;
        for (int pixel = 0; pixel < 16; ++pixel) {
            if (HalfOf(pixel, flip) == half) {
                error += NearestSelector(block.colour[pixel], base, table).error;
            }
        }
        if (error < best.error) {
            best = {error, table, q};
        }
    }
    return best;
}

/// The rounded mean of a half.
Rgb MeanOfHalf(const Block& block, int flip, int half) {
    Rgb sum;
    for (int pixel = 0; pixel < 16; ++pixel) {
        if (HalfOf(pixel, flip) == half) {
            sum.r += block.colour[pixel].r;
            sum.g += block.colour[pixel].g;
            sum.b += block.colour[pixel].b;
        }
    }
    return {(sum.r + 4) >> 3, (sum.g + 4) >> 3, (sum.b + 4) >> 3};
}

Rgb Stepped(Rgb q, int step, int levels) {
    return {std::clamp(q.r + step, 0, levels), std::clamp(q.g + step, 0, levels), std::clamp(q.b + step, 0, levels)};
}

/// The modifiers are never 0, so the nearest base is often not the best: the mean's quantised colour and those a
/// step darker and lighter are tried.
HalfFit FitIndividualHalf(const Block& block, int flip, int half) {
    const Rgb mean = Quantise(MeanOfHalf(block, flip, half), 15);
    HalfFit best;
    for (int step = -1; step <= 1; ++step) {
        const Rgb q = Stepped(mean, step, 15);
        const HalfFit fit = FitHalf(block, flip, half, q, Expand4(q));
        if (fit.error < best.error) {
            best = fit;
        }
    }
    return best;
}

/// The same for a 5-bit colour; the second half's is kept within the 3-bit offset of the first's.
HalfFit FitDifferentialHalf(const Block& block, int flip, int half, const HalfFit* first) {
    const Rgb mean = Quantise(MeanOfHalf(block, flip, half), 31);
    HalfFit best;
    for (int step = -1; step <= 1; ++step) {
        Rgb q = Stepped(mean, step, 31);
        if (first != nullptr) {
            q = {first->q.r + std::clamp(q.r - first->q.r, -4, 3), first->q.g + std::clamp(q.g - first->q.g, -4, 3),
                 first->q.b + std::clamp(q.b - first->q.b, -4, 3)};
        }
        const HalfFit fit = FitHalf(block, flip, half, q, Expand5(q));
        if (fit.error < best.error) {
            best = fit;
        }
    }
    return best;
}

/// A colour block and its squared error.
struct Candidate {
    int error = INT_MAX;
    std::uint64_t word = 0;
};

std::uint64_t HalfSelectors(const Block& block, int flip, const HalfFit (&fits)[2], Rgb (*expand)(Rgb)) {
    const Rgb bases[2] = {expand(fits[0].q), expand(fits[1].q)};
    std::uint64_t bits = 0;
    for (int pixel = 0; pixel < 16; ++pixel) {
        const int half = HalfOf(pixel, flip);
        const int selector = NearestSelector(block.colour[pixel], bases[half], fits[half].table).index;
        bits |= Bits(selector >> 1, 16 + FormatIndex(pixel)) | Bits(selector & 1, FormatIndex(pixel));
    }
    return bits;
}

/// Each half's own 4-bit colour.
Candidate EncodeIndividual(const Block& block, int flip) {
    const HalfFit fits[2] = {FitIndividualHalf(block, flip, 0), FitIndividualHalf(block, flip, 1)};
    const Rgb& q0 = fits[0].q;
    const Rgb& q1 = fits[1].q;
    const std::uint64_t word = Bits(q0.r, 60) | Bits(q1.r, 56) | Bits(q0.g, 52) | Bits(q1.g, 48) | Bits(q0.b, 44) |
                               Bits(q1.b, 40) | Bits(fits[0].table, 37) | Bits(fits[1].table, 34) | Bits(flip, 32) |
                               HalfSelectors(block, flip, fits, &Expand4);
    return {fits[0].error + fits[1].error, word};
}

/// A 5-bit colour and the second half's 3-bit offset from it.
Candidate EncodeDifferential(const Block& block, int flip) {
    const HalfFit first = FitDifferentialHalf(block, flip, 0, nullptr);
    const HalfFit fits[2] = {first, FitDifferentialHalf(block, flip, 1, &first)};
    const Rgb& q0 = fits[0].q;
    const Rgb offset{fits[1].q.r - q0.r, fits[1].q.g - q0.g, fits[1].q.b - q0.b};
    const std::uint64_t word = Bits(q0.r, 59) | Bits(offset.r & 7, 56) | Bits(q0.g, 51) | Bits(offset.g & 7, 48) |
                               Bits(q0.b, 43) | Bits(offset.b & 7, 40) | Bits(fits[0].table, 37) |
                               Bits(fits[1].table, 34) | Bits(1, 33) | Bits(flip, 32) |
                               HalfSelectors(block, flip, fits, &Expand5);
    return {fits[0].error + fits[1].error, word};
}

// The planar mode --------------------------------------------------------------------------------------------------

/// The least-squares plane through one channel, as its value at the block's origin (o), four pixels to the right (h)
/// and four up (v), each times 80.
struct Plane {
    int o;
    int h;
    int v;
};

Plane FitPlane(const Block& block, int Rgb::*channel) {
    int sum = 0;
    int alongX = 0;
    int alongY = 0;
    for (int pixel = 0; pixel < 16; ++pixel) {
        const int value = block.colour[pixel].*channel;
        sum += value;
        alongX += (2 * (pixel & 3) - 3) * value;
        alongY += (2 * (pixel >> 2) - 3) * value;
    }
    return {5 * sum - 3 * alongX - 3 * alongY, 5 * sum + 5 * alongX - 3 * alongY, 5 * sum - 3 * alongX + 5 * alongY};
}

int QuantisePlane(int times80, int levels) {
    return (std::clamp(times80, 0, 80 * 255) * levels + 40 * 255) / (80 * 255);
}

int PlanarValue(int o, int h, int v, int x, int y) {
    return std::clamp(x * (h - o) + y * (v - o) + 4 * o + 2, 0, 1023) >> 2;
}

/// Sets the free bits of a 5-bit base and its 3-bit offset so that their sum stays within 0 to 31: the top bit of
/// the base when the offset is negative.
std::uint64_t KeepInRange(std::uint64_t word, int baseAt) {
    const bool negative = ((word >> (baseAt - 1)) & 1) != 0;
    return negative ? word | Bits(1, baseAt + 4) : word;
}

/// Sets the free bits of a base whose three high bits are free and whose offset's sign bit is free, so that the sum
/// leaves 0 to 31: that is what tells a decoder which mode the block is in. `low` and `offset` are the two bits of
/// each that the mode uses.
std::uint64_t ForceOverflow(std::uint64_t word, int baseAt, int low, int offset) {
    return low + offset < 4 ? word | Bits(1, baseAt - 1) : word | Bits(7, baseAt + 2);
}

Candidate EncodePlanar(const Block& block) {
    const Plane red = FitPlane(block, &Rgb::r);
    const Plane green = FitPlane(block, &Rgb::g);
    const Plane blue = FitPlane(block, &Rgb::b);
    const int ro = QuantisePlane(red.o, 63);
    const int rh = QuantisePlane(red.h, 63);
    const int rv = QuantisePlane(red.v, 63);
    const int go = QuantisePlane(green.o, 127);
    const int gh = QuantisePlane(green.h, 127);
    const int gv = QuantisePlane(green.v, 127);
    const int bo = QuantisePlane(blue.o, 63);
    const int bh = QuantisePlane(blue.h, 63);
    const int bv = QuantisePlane(blue.v, 63);

    int error = 0;
    for (int pixel = 0; pixel < 16; ++pixel) {
        const int x = pixel & 3;
        const int y = pixel >> 2;
        const Rgb decoded{PlanarValue(Expand6(ro), Expand6(rh), Expand6(rv), x, y),
                          PlanarValue(Expand7(go), Expand7(gh), Expand7(gv), x, y),
                          PlanarValue(Expand6(bo), Expand6(bh), Expand6(bv), x, y)};
        error += Distance(decoded, block.colour[pixel]);
    }
    std::uint64_t word = Bits(ro, 57) | Bits(go >> 6, 56) | Bits(go & 63, 49) | Bits(bo >> 5, 48) |
                         Bits((bo >> 3) & 3, 43) | Bits(bo & 7, 39) | Bits(rh >> 1, 34) | Bits(1, 33) |
                         Bits(rh & 1, 32) | Bits(gh, 25) | Bits(bh, 19) | Bits(rv, 13) | Bits(gv, 6) | Bits(bv, 0);
    word = KeepInRange(word, 59);
    word = KeepInRange(word, 51);
    word = ForceOverflow(word, 43, (bo >> 3) & 3, (bo >> 1) & 3);
    return {error, word};
}

// The T and H modes ------------------------------------------------------------------------------------------------

/// Which of two clusters each pixel is in, and the clusters' rounded means.
struct Clusters {
    int of[16];
    Rgb mean[2];
};

void TakeMeans(const Block& block, Clusters& clusters) {
    Rgb sum[2];
    int count[2] = {0, 0};
    for (int pixel = 0; pixel < 16; ++pixel) {
        Rgb& into = sum[clusters.of[pixel]];
        into.r += block.colour[pixel].r;
        into.g += block.colour[pixel].g;
        into.b += block.colour[pixel].b;
        ++count[clusters.of[pixel]];
    }
    for (int cluster = 0; cluster < 2; ++cluster) {
        const int n = count[cluster];
        clusters.mean[cluster] = {(sum[cluster].r + n / 2) / n, (sum[cluster].g + n / 2) / n,
                                  (sum[cluster].b + n / 2) / n};
    }
}

/// Parts the block at its two most distant colours, then moves each pixel to the nearer mean once. False for a block
/// of one colour.
bool SplitInTwo(const Block& block, Clusters& clusters) {
    int farthest = 0;
    int first = 0;
    int second = 0;
    for (int i = 0; i < 16; ++i) {
        for (int j = i + 1; j < 16; ++j) {
            const int distance = Distance(block.colour[i], block.colour[j]);
            if (distance > farthest) {
                farthest = distance;
                first = i;
                second = j;
            }
        }
    }
    if (farthest == 0) {
        return false;
    }
    for (int pixel = 0; pixel < 16; ++pixel) {
        const Rgb colour = block.colour[pixel];
        clusters.of[pixel] = Distance(colour, block.colour[second]) < Distance(colour, block.colour[first]) ? 1 : 0;
    }
    TakeMeans(block, clusters);
    int moved[16];
    int count[2] = {0, 0};
    for (int pixel = 0; pixel < 16; ++pixel) {
        const Rgb colour = block.colour[pixel];
        moved[pixel] = Distance(colour, clusters.mean[1]) < Distance(colour, clusters.mean[0]) ? 1 : 0;
        ++count[moved[pixel]];
    }
    if (count[0] > 0 && count[1] > 0) {
        std::copy(std::begin(moved), std::end(moved), std::begin(clusters.of));
        TakeMeans(block, clusters);
    }
    return true;
}

/// The four colours a pixel of a T or H block can take.
struct Paints {
    Rgb colour[4];
};

Paints TPaints(Rgb single, Rgb triple, int distance) {
    return {{single, Shifted(triple, distance), triple, Shifted(triple, -distance)}};
}

Paints HPaints(Rgb first, Rgb second, int distance) {
    return {
        {Shifted(first, distance), Shifted(first, -distance), Shifted(second, distance), Shifted(second, -distance)}};
}

Nearest NearestPaint(const Paints& paints, Rgb colour) {
    Nearest nearest;
    for (int paint = 0; paint < 4; ++paint) {
        nearest.Offer(paint, Distance(paints.colour[paint], colour));
    }
    return nearest;
}

int PaintError(const Block& block, const Paints& paints) {
    int error = 0;
    for (const Rgb& colour : block.colour) {
        error += NearestPaint(paints, colour).error;
    }
    return error;
}

std::uint64_t PaintSelectors(const Block& block, const Paints& paints) {
    std::uint64_t bits = 0;
    for (int pixel = 0; pixel < 16; ++pixel) {
        const int paint = NearestPaint(paints, block.colour[pixel]).index;
        bits |= Bits(paint >> 1, 16 + FormatIndex(pixel)) | Bits(paint & 1, FormatIndex(pixel));
    }
    return bits;
}

/// One cluster's mean alone, the other's (or one a step darker or lighter) with its distance up and down; tried both
/// ways round.
Candidate EncodeT(const Block& block, const Clusters& clusters) {
    Candidate best;
    Rgb q1;
    Rgb q2;
    int chosen = 0;
    for (int single = 0; single < 2; ++single) {
        const Rgb alone = Quantise(clusters.mean[single], 15);
        for (int step = -1; step <= 1; ++step) {
            const Rgb spread = Stepped(Quantise(clusters.mean[1 - single], 15), step, 15);
            for (int distance = 0; distance < 8; ++distance) {
                const int error = PaintError(block, TPaints(Expand4(alone), Expand4(spread), kDistances[distance]));
                if (error < best.error) {
                    best.error = error;
                    q1 = alone;
                    q2 = spread;
                    chosen = distance;
                }
            }
        }
    }
    std::uint64_t word = Bits(q1.r >> 2, 59) | Bits(q1.r & 3, 56) | Bits(q1.g, 52) | Bits(q1.b, 48) | Bits(q2.r, 44) |
                         Bits(q2.g, 40) | Bits(q2.b, 36) | Bits(chosen >> 1, 34) | Bits(1, 33) | Bits(chosen & 1, 32);
    word = ForceOverflow(word, 59, q1.r >> 2, q1.r & 3);
    best.word = word | PaintSelectors(block, TPaints(Expand4(q1), Expand4(q2), kDistances[chosen]));
    return best;
}

int PackedColour(Rgb q) {
    return (q.r << 8) | (q.g << 4) | q.b;
}

/// Both clusters' means (or colours a step darker or lighter) with the distance up and down. The distance's lowest
/// bit is not stored: it is whether the first colour, read as a 12-bit number, is at least the second, so the colours
/// are swapped to match it; two equal colours can only have odd distances.
Candidate EncodeH(const Block& block, const Clusters& clusters) {
    Candidate best;
    Rgb q1;
    Rgb q2;
    int chosen = 0;
    for (int step1 = -1; step1 <= 1; ++step1) {
        const Rgb first = Stepped(Quantise(clusters.mean[0], 15), step1, 15);
        for (int step2 = -1; step2 <= 1; ++step2) {
            const Rgb second = Stepped(Quantise(clusters.mean[1], 15), step2, 15);
            const bool same = PackedColour(first) == PackedColour(second);
            for (int distance = same ? 1 : 0; distance < 8; distance += same ? 2 : 1) {
                const int error = PaintError(block, HPaints(Expand4(first), Expand4(second), kDistances[distance]));
                if (error < best.error) {
                    best.error = error;
                    q1 = first;
                    q2 = second;
                    chosen = distance;
                }
            }
        }
    }
    if ((chosen & 1) != (PackedColour(q1) >= PackedColour(q2) ? 1 : 0)) {
        std::swap(q1, q2);
    }
    std::uint64_t word = Bits(q1.r, 59) | Bits(q1.g >> 1, 56) | Bits(q1.g & 1, 52) | Bits(q1.b >> 3, 51) |
                         Bits(q1.b & 7, 47) | Bits(q2.r, 43) | Bits(q2.g, 39) | Bits(q2.b, 35) | Bits(chosen >> 2, 34) |
                         Bits(1, 33) | Bits((chosen >> 1) & 1, 32);
    word = KeepInRange(word, 59);
    word = ForceOverflow(word, 51, ((q1.g & 1) << 1) | (q1.b >> 3), (q1.b & 7) >> 1);
    best.word = word | PaintSelectors(block, HPaints(Expand4(q1), Expand4(q2), kDistances[chosen]));
    return best;
}

// The block --------------------------------------------------------------------------------------------------------

void Keep(Candidate& best, const Candidate& candidate) {
    if (candidate.error < best.error) {
        best = candidate;
    }
}

std::uint64_t EncodeColour(const Block& block) {
    Candidate best = EncodeIndividual(block, 0);
    Keep(best, EncodeDifferential(block, 0));
    Keep(best, EncodeIndividual(block, 1));
    Keep(best, EncodeDifferential(block, 1));
    if (best.error == 0) {
        return best.word;
    }
    Keep(best, EncodePlanar(block));
    Clusters clusters;
    if (SplitInTwo(block, clusters)) {
        Keep(best, EncodeT(block, clusters));
        Keep(best, EncodeH(block, clusters));
    }
    return best.word;
}

void StoreBigEndian(std::uint64_t word, std::uint8_t* into) {
    for (int byte = 0; byte < 8; ++byte) {
        into[byte] = static_cast<std::uint8_t>(word >> (56 - 8 * byte));
    }
}

/// Encodes the blocks of some rows of blocks; the job system runs one for each row.
struct EncodeRows {
    const std::uint8_t* pixels;
    int width;
    int height;
    Etc2Block* blocks;

    void Execute(int row) const {
        const int across = BlocksFor(width);
        std::uint8_t gathered[64];
        for (int column = 0; column < across; ++column) {
            for (int pixel = 0; pixel < 16; ++pixel) {
                const int x = std::min(column * 4 + (pixel & 3), width - 1);
                const int y = std::min(row * 4 + (pixel >> 2), height - 1);
                std::copy_n(pixels + (static_cast<std::size_t>(y) * width + x) * 4, 4, gathered + pixel * 4);
            }
            blocks[static_cast<std::size_t>(row) * across + column] = EncodeEtc2Block(BlockPixels(gathered));
        }
    }
};

}  // namespace

Etc2Block EncodeEtc2Block(BlockPixels pixels) {
    Block block;
    for (int pixel = 0; pixel < 16; ++pixel) {
        block.colour[pixel] = {pixels[pixel * 4], pixels[pixel * 4 + 1], pixels[pixel * 4 + 2]};
        block.alpha[pixel] = pixels[pixel * 4 + 3];
    }
    Etc2Block encoded;
    StoreBigEndian(EncodeAlpha(block), encoded.data());
    StoreBigEndian(EncodeColour(block), encoded.data() + 8);
    return encoded;
}

std::vector<Etc2Block> EncodeEtc2(const Engine::Image& image) {
    const int rows = BlocksFor(image.Height());
    std::vector<Etc2Block> blocks(static_cast<std::size_t>(BlocksFor(image.Width())) * rows);
    const EncodeRows job{image.Bytes().data(), image.Width(), image.Height(), blocks.data()};
    Engine::JobHandle done = Engine::Jobs::ScheduleParallel(job, rows, 1);
    Engine::Jobs::KickOff();
    done.Complete();
    return blocks;
}

std::span<const std::uint8_t> BlockBytes(std::span<const Etc2Block> blocks) {
    static_assert(sizeof(Etc2Block) == 16);
    return {blocks.data()->data(), blocks.size() * sizeof(Etc2Block)};
}

}  // namespace Torvik::Experimental::RTC
