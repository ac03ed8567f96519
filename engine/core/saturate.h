// Whole-number sums that stop at the ends of `int` instead of overflowing, for sums of values that
// come from outside (save files) and whose size nothing else promises.
#pragma once

#include <algorithm>
#include <climits>

namespace bc {

// `v` cut to the range of `int`.
constexpr int saturated(long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

constexpr int add_saturated(int a, int b) { return saturated(static_cast<long long>(a) + b); }

}  // namespace bc
