#include "support/journey.h"

namespace game {
namespace {

using Campaign = JourneyTest;

TEST_F(Campaign, IsWonByTapsFromAnEmptySaveIntoTheLoop) {
    constexpr int kStages = 50;
    constexpr int kLoopLength = 30;
    const std::set<int> specialOffers = {17, 27, 37, 47};

    Start();
    for (int stage = 1; stage <= kStages + 2; ++stage) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        DismissPopups();
        // Some introductions lead on to their feature's own screen.
        while (FindButton("btnBack")) {
            Tap("btnBack");
            DismissPopups();
        }
        if (specialOffers.contains(stage)) {
            Tap("btnHide");
            Tap("btnSkip");
        }
        ASSERT_EQ(StageData::DisplayStage(), stage);
        ASSERT_EQ(Manager().CurrentLevel(), stage <= kStages ? stage : stage - kLoopLength);
        WinAndGoHome();
    }
}

} // namespace
} // namespace game
