#include "platform/random.h"

namespace {

// The game draws its shared numbers from a fresh seed each run; a test draws the same ones every run, so that
// a failure comes back when the test is run again.
const bool kSeeded = [] {
    platform::Random::Shared().Seed(0x51ed5eed);
    return true;
}();

} // namespace
