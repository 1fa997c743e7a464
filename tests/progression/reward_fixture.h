#pragma once

#include "core/flow_fixture.h"
#include "core/wallet/profile.h"

namespace game {

/// Plays the reward features from the lobby, where other features' popups would get in the way.
class RewardTest : public FlowTest {
protected:
    /// A POSIX zone, such as "JST-9". Call it before the game starts.
    static void UseZone(const char* zone);

    /// Starts the game and clears the lobby of popups.
    void StartInLobby(int displayedLevel);
    /// Hides popups as they come until one of this class is in front, or, without a class, until none comes.
    void ClearPopupsUntil(std::string_view className = {});

    /// From the lobby or a running level: wins the stage by taps and takes the win screen's way home.
    void WinAndGoHome();

    /// Two taps on one spot in consecutive frames, then a third a moment later.
    void TapRepeatedly(std::string_view button);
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
