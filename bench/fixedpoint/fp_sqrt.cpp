// The fixed-point square root against std::sqrt, over the squared distances of a battlefield.

#include <cmath>

#include "fixedpoint/fp_math.h"
#include "inputs.h"

int main() {
    using namespace FixedPoint;
    return Bench::CompareOverInputs(
        "fp_sqrt", 1.5, FP::_0, FP::_1000000, [](FP x) { return FPMath::Sqrt(x).rawValue; },
        [](double x) { return std::sqrt(x); });
}
