#include "seed/fixed_seed.h"

#include "platform/random.h"

namespace {

// The game draws its shared numbers from a fresh seed each run; a test draws the same ones every run.
const bool kSeeded = [] {
    platform::Random::Shared().Seed(tests::kSharedSeed);
    return true;
}();

} // namespace
