#include <gmock/gmock.h>

#include <vector>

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

TEST(CompassHeading, SetsMarkersThatWouldPileUpSideBySide) {
    struct Case {
        std::vector<float> wanted, places;
    };
    const Case cases[] = {
        {{0.2f, 0.5f, 0.8f}, {0.2f, 0.5f, 0.8f}},    // apart: where they are
        {{0.5f, 0.5f, 0.5f}, {0.4f, 0.5f, 0.6f}},    // one over another: spread evenly about it
        {{0, 0, 0.01f}, {0, 0.1f, 0.2f}},            // at the -180 end: inwards from it
        {{1, 0.6f, 1, 0.5f}, {0.9f, 0.6f, 1, 0.5f}}, // at the +180 end: inwards, alike in the order given
        {{0, 1, 0.05f}, {0, 1, 0.1f}},               // both ends apart
        {{0.3f, 0.3f, 0.35f, 0.9f}, {0.2167f, 0.3167f, 0.4167f, 0.9f}}, // runs that meet merge
    };
    for (const Case& test : cases) {
        const std::vector<float> places = compass::SideBySide(test.wanted, 0.1f);
        ASSERT_EQ(places.size(), test.places.size());
        for (size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(places[i], test.places[i], 1e-3f) << i;
    }
    const std::vector<float> crowd(21, 1.0f);
    const std::vector<float> fitted = compass::SideBySide(crowd, 0.1f);
    EXPECT_NEAR(fitted.front(), 0, 1e-4f) << "more than fit share the strip evenly";
    EXPECT_NEAR(fitted.back(), 1, 1e-4f);
}

} // namespace
} // namespace game
