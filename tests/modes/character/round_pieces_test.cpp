#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/boosters/quest_time_button.h"
#include "modes/character/boosters/vision_button.h"
#include "modes/character/character/character.h"
#include "modes/character/compass/compass.h"
#include "modes/character/round/character_round.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

/// The controls, boosters and compass as a round of the first arena puts them together.
class RoundPieces : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartInLobby(31);
        Tap("btnArena");
        WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    }

    static const CharacterArena& Arena() { return CharacterRound::Instance()->Arena(); }
};

TEST_F(RoundPieces, TheCompassTurnsWithTheCameraThatTheRoundIsSeenThrough) {
    Wait(0.5);
    ASSERT_TRUE(Compass::Instance());
    EXPECT_EQ(Compass::Instance()->target.Get(), &Arena().ViewCamera()->object);
}

TEST_F(RoundPieces, ARoundThatIsOverTakesNoBoosterNorItsFreeUse) {
    const Ref<VisionButton> vision = FindFirst<VisionButton>();
    QuestTimeButton* questTime = FindFirst<QuestTimeButton>();
    ASSERT_TRUE(vision && questTime);
    Report(LevelResult::Win);
    Wait(0.2);
    // The buttons still show while the round's end is praised.
    Tap("VisionButton/btnApply");
    Tap("FreezeButton/btnApply");
    Do("service network off");
    questTime->Apply();
    EXPECT_FALSE(Sees("No Internet!")) << "no video is asked for";
    Wait(0.2);
    EXPECT_FALSE(Preferences::Find("VisionSuggestion"));
    EXPECT_FALSE(Preferences::Find("BoosterFreeze"));
    EXPECT_TRUE(vision && !vision->IsVisionActive);
    for (const auto& figure : Arena().Figures()) {
        const Character* character = figure.character.Get();
        EXPECT_FALSE(character && character->IsFreeze()) << (character ? character->object.name : "");
    }
}

} // namespace
} // namespace game
