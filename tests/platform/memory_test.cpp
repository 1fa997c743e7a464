#include "platform/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr size_t kMiB = 1 << 20;

using Blocks = std::vector<std::unique_ptr<char[]>>;

/// 48 MiB of blocks small enough for the heap, touched.
Blocks Touch() {
    constexpr size_t kBlock = 64 << 10;
    Blocks blocks;
    for (size_t made = 0; made < 48 * kMiB; made += kBlock) {
        blocks.push_back(std::make_unique<char[]>(kBlock));
        std::memset(blocks.back().get(), 1, kBlock);
    }
    return blocks;
}

/// Frees all but every sixteenth, which stay as a scene's long-lived things do, so that what is freed lies
/// between them where freeing alone never gives it back. Gives those that stay.
Blocks Thin(Blocks blocks) {
    Blocks stay;
    for (size_t i = 0; i < blocks.size(); i += 16) stay.push_back(std::move(blocks[i]));
    return stay;
}

Blocks Churn() {
    return Thin(Touch());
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

TEST(IdleHandBack, HandsBackOnEveryFallIdle) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "only the system's allocator hands back";
#endif
    IdleHandBack handBack;

    // Freed while busy, below what was resident at the last hand-back: only falling idle again gives it back.
    Blocks first = Touch();
    handBack.Update(0, true);
    handBack.Update(1, false);
    const Blocks firstStays = Thin(std::move(first));
    const size_t busy = ResidentBytes();
    handBack.Update(2, true);
    EXPECT_LT(ResidentBytes() + 32 * kMiB, busy) << "the second fall";
}

} // namespace
} // namespace platform
