#include <gmock/gmock.h>

#include "modes/character/compass/compass_heading.h"

namespace game {
namespace {

TEST(CompassHeading, PutsTheSouthMarkByTheCameraHeading) {
    const Vec3 low(-300, 0, 0);
    const Vec3 high(300, 0, 0);
    const std::pair<Vec3, float> cases[] = {
        {{0, 0, -1}, 0},    // facing south: the middle
        {{1, 0, 0}, -150},  // east: a quarter of the way from the -180 end
        {{-1, 0, 0}, 150},  // west: three quarters
        {{0, 0, 1}, 300},   // north: opposite, counted as +180
        {{0, -1, 0}, 0},    // straight down: no heading
        {{0, 0, -1e-9f}, 0} // next to nothing: no heading either
    };
    for (const auto& [forward, x] : cases) {
        const Vec2 heading(forward.x, forward.z);
        const Vec3 place = compass::StripPlace(compass::SignedAngle(heading, compass::kSouth), low, high);
        EXPECT_NEAR(place.x, x, 1e-3f) << forward.x << " " << forward.y << " " << forward.z;
    }
}

TEST(CompassHeading, ReadsAnObjectsHeadingAlongItsZAxis) {
    const Vec2 heading = compass::GroundHeading(FromEuler({0, 90, 0}));
    EXPECT_NEAR(heading.x, 1, 1e-5f);
    EXPECT_NEAR(heading.y, 0, 1e-5f);
    EXPECT_NEAR(compass::SignedAngle({0, 1}, {-1, 0}), 90, 1e-4f) << "counter-clockwise is positive";
}

} // namespace
} // namespace game
