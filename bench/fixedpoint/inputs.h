#pragma once

#include <vector>

#include "bench/harness.h"
#include "fixedpoint/fp_random.h"

namespace Bench {

/// Times a fixed-point function against its twin for doubles, over the same random inputs between `min` and `max`.
template <class Fixed, class Real>
int CompareOverInputs(std::string_view name, double limit, FixedPoint::FP min, FixedPoint::FP max, Fixed fixed,
                      Real real) {
    FixedPoint::FPRandom random(1);
    std::vector<FixedPoint::FP> numbers(4096);
    std::vector<double> doubles;
    for (FixedPoint::FP& number : numbers) {
        number = random.NextFp(min, max);
        doubles.push_back(number.AsDouble());
    }
    const auto overAll = [](const auto& inputs, auto function) {
        return [&inputs, function] {
            for (const auto input : inputs) {
                benchmark::DoNotOptimize(function(input));
            }
        };
    };
    return Compare(name, limit, overAll(numbers, fixed), overAll(doubles, real));
}

}  // namespace Bench
