#include "fixedpoint/fix_lut.h"

#include <cstddef>
#include <numbers>

// The compiler works the tables out from power series, so no device's maths library has a say in them.
namespace FixedPoint::FixLut {
namespace {

/// The sum of x^n / n! over every second n from `power`, with alternating signs. Good for |x| up to pi.
consteval double AlternatingSeries(double x, int power) {
    double term = power == 0 ? 1 : x;
    double sum = 0;
    for (int n = power; n < 32; n += 2) {
        sum += term;
        term *= -x * x / ((n + 1) * (n + 2));
    }
    return sum;
}

consteval double SquareRoot(double x) {
    double root = x > 0 ? 1 : 0;
    for (int step = 0; step < 12 && root > 0; ++step) {
        root = (root + x / root) / 2;
    }
    return root;
}

/// Good for |x| up to a half.
consteval double ArcSine(double x) {
    double term = x;
    double sum = 0;
    for (int n = 1; n < 50; n += 2) {
        sum += term / n;
        term *= x * x * n / (n + 1);
    }
    return sum;
}

consteval double ArcCosine(double x) {
    if (x < -0.5) {
        return std::numbers::pi - ArcCosine(-x);
    }
    return x > 0.5 ? 2 * ArcSine(SquareRoot((1 - x) / 2)) : std::numbers::pi / 2 - ArcSine(x);
}

/// Rounds to single precision first, then to the nearest raw value, halves away from zero.
consteval std::int64_t ToEntry(double value) {
    const double scaled = static_cast<float>(value) * static_cast<float>(ONE);
    return static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

enum class Function { Sine, Cosine, Tangent };

consteval double Evaluate(Function function, double angle) {
    if (function == Function::Tangent) {
        return AlternatingSeries(angle, 1) / AlternatingSeries(angle, 0);
    }
    return AlternatingSeries(angle, function == Function::Sine ? 1 : 0);
}

template <class Entry, std::size_t Size>
consteval std::array<Entry, Size> TabulateByAngle(Function function) {
    std::array<Entry, Size> table{};
    float angle = 0;
    for (Entry& entry : table) {
        entry = static_cast<Entry>(ToEntry(Evaluate(function, angle)));
        angle += 0.001F;
    }
    return table;
}

template <std::size_t Size>
consteval std::array<std::int64_t, Size> TabulateArcCosine() {
    std::array<std::int64_t, Size> table{};
    for (std::size_t i = 0; i < Size; ++i) {
        table[i] = ToEntry(ArcCosine(static_cast<float>(2 * i) / static_cast<float>(Size - 1) - 1));
    }
    return table;
}

}  // namespace

constinit const std::array<std::int32_t, 3141> SinLut = TabulateByAngle<std::int32_t, 3141>(Function::Sine);
constinit const std::array<std::int32_t, 3142> CosLut = TabulateByAngle<std::int32_t, 3142>(Function::Cosine);
constinit const std::array<std::int64_t, 3142> TanLut = TabulateByAngle<std::int64_t, 3142>(Function::Tangent);
constinit const std::array<std::int64_t, 2000> ACosLut = TabulateArcCosine<2000>();

}  // namespace FixedPoint::FixLut
