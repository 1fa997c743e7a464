/*
 * Sets the process's time zone through TZ and shifts the game's clock to a given UTC time.
 */
#include "progression/reward_fixture.h"

#include <cstdlib>
#include <ctime>

namespace game {

void RewardTest::UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

void RewardTest::SkipTo(DateTime utc) {
    Clock::Skip((utc - Clock::UtcNow()).TotalSeconds());
    Wait(0.1);
}

} // namespace game
