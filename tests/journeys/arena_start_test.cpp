#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_space.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/boosters/freeze_button.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"
#include "modes/character/hud/cooldown_sprite.h"
#include "modes/character/input/controls_hint.h"
#include "modes/character/input/fps_player_input.h"
#include "modes/character/round/arena_layout.h"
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
    /// The item whose path ends with `path`, as `ui` lists it; null when there is none.
    Json ItemAt(std::string_view path) {
        for (const Json& item : Do("ui")["items"].Items())
            if (item["path"].String().ends_with(path)) return item;
        ADD_FAILURE() << "nothing on the screen is " << path;
        return Json();
    }
    /// A finger down and up at the middle of the item whose path ends with `path`.
    void TouchOn(std::string_view path) {
        const Json item = ItemAt(path);
        if (item.IsNull()) return;
        const std::string place = fmt::format("{} {}", item["x"].Double(), item["y"].Double());
        Do("touch 5 began " + place);
        Do("touch 5 ended " + place);
        Wait(0.1);
    }
};

// Over the card only the pause button is live: the boosters wait, greyed, for play, so that a press on one
// takes the card away like any press on the room and uses nothing, and no freeze runs down before play.
TEST_F(ArenaStartTest, OverTheCardThePauseButtonPausesAndTheBoostersWait) {
    StartInLobby(31);
    EnterArena();
    TouchOn("PauseButton");
    EXPECT_TRUE(Round().Card().IsShown());
    EXPECT_TRUE(GameManager::Instance()->IsPause()) << "the pause button still pauses";
    EXPECT_FALSE(Sees("Dark board")) << "the arena has no board to darken";
    Tap("UIPauseIngame/btnClose");
    WaitUntil([] { return !GameManager::Instance()->IsPause(); }, 2);
    EXPECT_TRUE(Round().Card().IsShown());

    TouchOn("FreezeButton/btnApply");
    EXPECT_FALSE(Round().Card().IsShown());
    EXPECT_TRUE(Round().HasBegun());
    EXPECT_EQ(State(), GameState::IN_GAME);
    EXPECT_FALSE(platform::Preferences::Find(FreezeButton::kFreeKey)) << "the free freeze is still to come";
    for (const auto& figure : Round().Arena().Figures()) EXPECT_FALSE(figure.character->IsFreeze());
}

// Back (Escape on a desktop) pauses play as the pause button does, and closes the pause menu again.
TEST_F(ArenaStartTest, BackPausesPlayAsThePauseButtonDoes) {
    StartInLobby(31);
    EnterArena();
    TouchOn("RoleCard/card/txtRole");
    Do("touch 5 began 100 700");
    Do("touch 5 ended 100 700");
    ASSERT_TRUE(Round().IsUnderway());
    Do("key escape");
    WaitForScreen("UISetting", 1);
    EXPECT_TRUE(GameManager::Instance()->IsPause());
    const double timeLeft = Round().TimeLeft();
    Wait(1);
    EXPECT_EQ(Round().TimeLeft(), timeLeft) << "the clock stands while paused";
    Do("key escape");
    WaitUntil([] { return !GameManager::Instance()->IsPause(); }, 2);
    EXPECT_FALSE(IsScreenShown("UISetting"));
}

// Over the role card and the first round's controls hint, Back pauses as the pause button does, and neither
// starts the round: a player reaching for the way out is not set upon by the hunters.
TEST_F(ArenaStartTest, BackOverTheCardAndTheHintPausesAndStartsNothing) {
    StartInLobby(31);
    EnterArena();
    const auto backAndBack = [&](std::string_view over) {
        Do("key escape");
        WaitForScreen("UISetting", 1);
        EXPECT_TRUE(GameManager::Instance()->IsPause()) << over;
        Do("key escape");
        WaitUntil([] { return !GameManager::Instance()->IsPause(); }, 2);
        EXPECT_FALSE(Round().IsUnderway()) << over;
    };
    backAndBack("the card");
    EXPECT_TRUE(Round().Card().IsShown());
    EXPECT_FALSE(Round().HasBegun());
    EXPECT_EQ(State(), GameState::SHOW_ROLE);

    TouchOn("RoleCard/card/txtRole");
    ASSERT_TRUE(Round().Hint().IsShown()) << "a first round shows the hint";
    backAndBack("the hint");
    EXPECT_TRUE(Round().Hint().IsShown());
    Do("touch 5 began 100 700");
    Do("touch 5 ended 100 700");
    EXPECT_TRUE(Round().IsUnderway());
}

// A finger on a booster is the booster's: it neither holds the trigger nor steers, where one beside it does.
TEST_F(ArenaStartTest, AFingerOnABoosterHoldsNoTrigger) {
    StartInLobby(31);
    EnterArena();
    TouchOn("RoleCard/card/txtRole");
    Round().Arena().Player().SetCanDie(false);
    const FPSPlayerInput& input = *FPSPlayerInput::Instance();
    const Json freeze = ItemAt("FreezeButton/btnApply");
    const double x = freeze["x"].Double();
    const double y = freeze["y"].Double();
    Do(fmt::format("touch 5 began {} {}", x, y));
    EXPECT_FALSE(input.trigger);
    EXPECT_EQ(input.TriggerTouch(), FPSPlayerInput::kNoFinger);
    Do(fmt::format("touch 5 ended {} {}", x, y));
    EXPECT_TRUE(platform::Preferences::Find(FreezeButton::kFreeKey)) << "the tap was the booster's";

    const double beside = x - freeze["w"].Double();
    Do(fmt::format("touch 6 began {} {}", beside, y));
    EXPECT_TRUE(input.trigger) << "the room beside it is the trigger's";
    Do(fmt::format("touch 6 ended {} {}", beside, y));
}

// Seen over the player's shoulder, the point over its head lies against the head itself: the bar stands
// clear above the top of the hat all the same.
TEST_F(ArenaStartTest, TheHealthBarStandsClearOfThePlayersHeadAsThePlayerGrows) {
    StartInLobby(31);
    EnterArena();
    TouchOn("RoleCard/card/txtRole");
    PlayerWithHealth& player = Round().Arena().Player();
    player.SetCanDie(false);
    const auto expectBarOverHead = [&](std::string_view when) {
        Wait(1.5);
        float top = player.object.Position().y;
        std::vector<Object*> parts{player.aliveCharacter.Get()};
        while (!parts.empty()) {
            Object* part = parts.back();
            parts.pop_back();
            for (Object* child : part->Children()) parts.push_back(child);
            if (const MeshRenderer* renderer = part->Get<MeshRenderer>(); renderer && renderer->mesh)
                top = std::max(top, Vec3(part->WorldMatrix() * Vec4(renderer->mesh->Max(), 1)).y);
        }
        const Camera& camera = *Round().Arena().ViewCamera();
        const Vec3 at = player.object.Position();
        const float head = WorldToCanvas(camera, {at.x, top, at.z}).y;
        const CooldownSprite& bar = *player.HeathBar();
        EXPECT_GT(bar.rect.CanvasBounds().min.y, head)
            << "the bar's lower edge above the top of the head " << when;
    };
    expectBarOverHead("at the start");
    // Every kill but the last target's, so that the round goes on with the player grown.
    std::vector<Character*> others;
    for (const auto& figure : Round().Arena().Figures())
        if (!figure.character->IsPlayer()) others.push_back(figure.character.Get());
    std::ranges::stable_partition(others,
                                  [](Character* other) { return !ArenaLayout::IsHunted(other->GetRole()); });
    others.pop_back();
    for (Character* other : others) player.Kill(*other);
    ASSERT_GT(player.ScaleRatio(), 1.3f);
    expectBarOverHead("grown by its kills");
}

// The first round shows how the thumbs play it until the first touch, and no round after it does.
TEST_F(ArenaStartTest, TheControlsHintShowsOnTheFirstRoundOnly) {
    StartInLobby(31);
    EnterArena();
    EXPECT_FALSE(Round().Hint().IsShown()) << "not over the role card";
    TouchOn("RoleCard/card/txtRole");
    Wait(0.5);
    EXPECT_TRUE(Round().Hint().IsShown());
    Wait(3);
    EXPECT_TRUE(Round().Hint().IsShown()) << "it waits for the player";
    Do("touch 5 began 100 700");
    Do("touch 5 ended 100 700");
    EXPECT_FALSE(Round().Hint().IsShown());
    EXPECT_EQ(platform::Preferences::GetInt(ControlsHint::kShownKey), 1);

    Tap("PauseButton");
    Tap("UIPauseIngame/btnHome");
    WaitForLobby();
    ClearPopupsUntil();
    EnterArena();
    TouchOn("RoleCard/card/txtRole");
    Wait(0.5);
    EXPECT_FALSE(Round().Hint().IsShown());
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
