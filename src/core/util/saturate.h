#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

/// The sum, held within the range of an int. For saved counts, which can hold anything.
constexpr int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}

} // namespace game
