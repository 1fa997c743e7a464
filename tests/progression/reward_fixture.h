#pragma once

#include "support/journey.h"

namespace game {

/// Plays the reward features from the lobby, where other features' popups would get in the way.
class RewardTest : public JourneyTest {
protected:
    /// A new save meets the race's invitation at its first lobby, where it would wait under these popups.
    RewardTest() { Preferences::SetInt("FirstRace", 1); }

    /// A POSIX zone, such as "JST-9". Call it before the game starts.
    static void UseZone(const char* zone);

    /// Moves the wall clock and lets the screens notice.
    void SkipTo(DateTime utc);
};

/// Runs each test in a zone east of UTC and in one west of it.
class ZonedRewardTest : public RewardTest, public testing::WithParamInterface<const char*> {
protected:
    ZonedRewardTest() { UseZone(GetParam()); }
};

#define IN_ZONES_EAST_AND_WEST(Suite)                                             \
    INSTANTIATE_TEST_SUITE_P(Zones, Suite, testing::Values("EAST-13", "WEST+10"), \
                             [](const auto& zone) { return std::string(zone.param, 4); })

} // namespace game
