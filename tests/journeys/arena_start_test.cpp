#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/character_round.h"
#include "modes/character/round/role_card.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

class ArenaStartTest : public JourneyTest {
protected:
    static CharacterRound& Round() { return *CharacterRound::Instance(); }
    void EnterArena() {
        Tap("btnArena");
        WaitUntil([] { return CharacterRound::Instance() && Round().Card().IsShown() && !IsLoading(); });
    }
    /// A finger down and up at the middle of the item whose path ends with `path`, as `ui` lists it.
    void TouchOn(std::string_view path) {
        for (const Json& item : Do("ui")["items"].Items()) {
            const std::string& at = item["path"].String();
            if (!at.ends_with(path)) continue;
            const std::string place = fmt::format("{} {}", item["x"].Double(), item["y"].Double());
            Do("touch 5 began " + place);
            Do("touch 5 ended " + place);
            Wait(0.1);
            return;
        }
        FAIL() << "nothing on the screen is " << path;
    }
};

// The buttons that show over the card are theirs to press: only a tap on the card or the room, or a key,
// takes the card away and starts the round.
TEST_F(ArenaStartTest, APressOnTheBoostersOrThePauseButtonLeavesTheCardUp) {
    StartInLobby(31);
    EnterArena();
    for (const char* button : {"FreezeButton/btnApply", "VisionButton/btnApply", "PauseButton"}) {
        TouchOn(button);
        EXPECT_TRUE(Round().Card().IsShown()) << button;
        EXPECT_FALSE(Round().HasBegun()) << button;
    }
    EXPECT_TRUE(GameManager::Instance()->IsPause()) << "the pause button still pauses";
    Tap("UIPauseIngame/btnClose");
    WaitUntil([] { return !GameManager::Instance()->IsPause(); }, 2);
    EXPECT_TRUE(Round().Card().IsShown());

    TouchOn("RoleCard/card/txtRole");
    EXPECT_FALSE(Round().Card().IsShown());
    EXPECT_TRUE(Round().HasBegun());
    EXPECT_EQ(State(), GameState::IN_GAME);
}

// The hunted share themselves among the closets rather than crowd into one, where a single blow would
// take them all.
TEST_F(ArenaStartTest, TheHuntedHideInEveryClosetOfTheFirstArena) {
    StartInLobby(31);
    EnterArena();
    TouchOn("RoleCard/card/txtRole");
    Round().Arena().Player().SetCanDie(false);
    Wait(6);
    const ArenaLayout& layout = Round().Layout();
    ASSERT_GE(layout.closets.size(), 2u);
    for (const ArenaLayout::Closet& closet : layout.closets) {
        const auto hidden = std::ranges::count_if(Round().Arena().Figures(), [&](const auto& figure) {
            const Vec3 by = figure.character->object.Position() - closet.at;
            return ArenaLayout::IsHunted(figure.character->GetRole()) &&
                   glm::length(Vec2(by.x, by.z)) < ArenaLayout::kClosetSize;
        });
        EXPECT_GE(hidden, 1) << "nobody in the closet at " << closet.at.x << ", " << closet.at.z;
    }
}

// Standing, a drag of the trigger finger across the screen turns the player that way, as a mouse aims.
TEST_F(ArenaStartTest, TheTriggerFingerAimsAPlayerStandingStill) {
    StartInLobby(31);
    EnterArena();
    TouchOn("RoleCard/card/txtRole");
    PlayerWithHealth& player = Round().Arena().Player();
    player.SetCanDie(false);
    const auto heading = [&player] {
        const Vec3 ahead = player.object.Rotation() * Vec3(0, 0, 1);
        return Degrees(std::atan2(ahead.x, ahead.z));
    };
    const float before = heading();
    Do("touch 6 began 400 700");
    for (int x = 410; x <= 490; x += 10) Do(fmt::format("touch 6 moved {} 700", x));
    Do("touch 6 ended 490 700");
    EXPECT_NEAR(std::remainder(heading() - before, 360.0f), 45, 5) << "90 pixels to the right";
}

class ArenaStartAtStage : public ArenaStartTest, public testing::WithParamInterface<int> {};

// However far the stage, a player who stands where the round starts is not struck in its first seconds, and
// holds the reach its arena gives.
TEST_P(ArenaStartAtStage, NoHunterReachesAPlayerStandingStillInTheFirstSecondsOfAnyArena) {
    const std::vector<int>& levels = ArenaList::Get().levels;
    StartInLobby(GetParam());
    for (size_t arena = 0; arena < levels.size(); ++arena) {
        platform::Preferences::SetInt(ArenaList::kWonKey, static_cast<int>(arena));
        EnterArena();
        ASSERT_EQ(Do("state")["level"].Int(), levels[arena]);
        const float reach = Round().Layout().playerViewDistance;
        PlayerWithHealth& player = Round().Arena().Player();
        if (reach > 0) {
            EXPECT_FLOAT_EQ(Round().Arena().ConeOf(player).ViewDistance(), reach + 1);
        }
        TouchOn("RoleCard/card/txtRole");
        ASSERT_TRUE(Round().HasBegun());
        Wait(3);
        EXPECT_EQ(player.CurrentHealth(), player.MaxHealth()) << "Level" << levels[arena];
        Tap("PauseButton");
        Tap("UIPauseIngame/btnHome");
        WaitForLobby();
        ClearPopupsUntil();
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ArenaStartAtStage, testing::Values(31, 200));

} // namespace
} // namespace game
