#pragma once

#include <cstdint>

namespace tests {

/// The seed of the game's shared numbers in tests, so that a failure comes back when the test is run again.
inline constexpr uint64_t kSharedSeed = 0x51ed5eed;

} // namespace tests
