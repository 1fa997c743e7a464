#include "platform/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr size_t kMiB = 1 << 20;

/// Touches 48 MiB of blocks small enough for the heap and frees all but every sixteenth, which stay as a
/// scene's long-lived things do, so that what is freed lies between them where freeing alone never gives it
/// back. Gives those that stay.
std::vector<std::unique_ptr<char[]>> Churn() {
    constexpr size_t kBlock = 64 << 10;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (size_t made = 0; made < 48 * kMiB; made += kBlock) {
        blocks.push_back(std::make_unique<char[]>(kBlock));
        std::memset(blocks.back().get(), 1, kBlock);
    }
    std::vector<std::unique_ptr<char[]>> stay;
    for (size_t i = 0; i < blocks.size(); i += 16) stay.push_back(std::move(blocks[i]));
    return stay;
}

TEST(IdleHandBack, GivesBackOnFallingIdleAndOnGrowthAtMostOnceASecond) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "only the system's allocator hands back";
#endif
    IdleHandBack handBack;
    handBack.Update(0, false);

    // Busy: a load hands back by itself once it has built.
    const auto busyStays = Churn();
    const size_t busy = ResidentBytes();
    handBack.Update(1, false);
    EXPECT_GT(ResidentBytes() + 8 * kMiB, busy);

    // Falling idle hands back what was freed before.
    handBack.Update(2, true);
    EXPECT_LT(ResidentBytes() + 32 * kMiB, busy);

    // Growth while idle waits for the next check, then goes back.
    const auto idleStays = Churn();
    const size_t grown = ResidentBytes();
    handBack.Update(2.5, true);
    EXPECT_GT(ResidentBytes() + 8 * kMiB, grown) << "read again within the second";
    handBack.Update(3, true);
    EXPECT_LT(ResidentBytes() + 32 * kMiB, grown);
}

} // namespace
} // namespace platform
