// The table sine against std::sin, over two turns each way.

#include <cmath>

#include "fixedpoint/fp_math.h"
#include "inputs.h"

int main() {
    using namespace FixedPoint;
    return Bench::CompareOverInputs(
        "fp_sin", 0.4, FP::pi2 * -2, FP::pi2 * 2, [](FP x) { return FPMath::Sin(x).rawValue; },
        [](double x) { return std::sin(x); });
}
