#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "core/flow/stage_data.h"
#include "drive/arena_entry.h"
#include "economy/lives/lives_helper.h"
#include "engine/render/render_feature.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/boosters/freeze_button.h"
#include "modes/character/boosters/quest_timer.h"
#include "modes/character/boosters/vision_button.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/round/character_round.h"
#include "services/local/tips.h"
#include "support/journey.h"

namespace game {
namespace {

/// A rewarded video plays for five seconds, and the round stands still meanwhile.
constexpr double kPastVideo = 6;
constexpr const char* kFreeze = "FreezeButton/btnApply";
constexpr const char* kQuestTime = "QuestTimeButton/btnApply";
constexpr const char* kVision = "VisionButton/btnApply";

class ArenaBoostersJourney : public JourneyTest {
protected:
    static CharacterRound& Round() { return *CharacterRound::Instance(); }

    void EnterArena() {
        // The boosters wait for the role card, which a key takes away.
        game::EnterArena(Game());
        // The boosters are watched here, not the hunt: a player struck down would end the round.
        Round().Arena().Player().SetCanDie(false);
    }

    /// Whether every standing figure but the player is frozen (true) or none is (false); empty when mixed.
    static std::optional<bool> AreOthersFrozen() {
        int frozen = 0;
        int standing = 0;
        for (const auto& figure : Round().Arena().Figures()) {
            const Character* character = figure.character.Get();
            if (!character || character->IsPlayer() || !character->IsAlive()) continue;
            ++standing;
            frozen += character->IsFreeze();
        }
        if (frozen == 0) return false;
        if (frozen == standing) return true;
        return std::nullopt;
    }

    /// A booster that cannot be paid for: the toast says why, and nothing else changes.
    void ExpectToast(const char* booster, std::string_view text) {
        const float timeLeft = Round().TimeLeft();
        Tap(booster);
        WaitUntil([&] { return Sees(text); }, 2);
        Tap("PopupDialogCanvas/btnClose");
        WaitUntil([&] { return !Sees(text); }, 2);
        EXPECT_EQ(AreOthersFrozen(), false) << booster;
        EXPECT_FALSE(VisionIsOn()) << booster;
        EXPECT_LE(Round().TimeLeft(), timeLeft) << booster;
    }

    /// The eye look over the world, whoever put it there.
    static bool VisionIsOn() {
        return std::ranges::any_of(RenderFeature::All(), [](const RenderFeature* feature) {
            return feature->look == VisionButton::EyeLook();
        });
    }

    /// Through the pause menu, as a player leaves a round.
    void LeaveTheRound() {
        Tap("PauseButton");
        Tap("UIPauseIngame/btnHome");
        WaitUntil([] { return State() == GameState::LOBBY && !IsLoading(); }, 20);
        ClearPopupsUntil();
    }
};

TEST_F(ArenaBoostersJourney, FirstUsesAreFreeThenVideosPayAndWithoutThemAToastSaysWhy) {
    StartInLobby(31);
    const int lives = LivesHelper::Lives();
    const int gold = Profile::GetGold();

    // The first round: a free freeze holds every figure but the player for fifteen seconds.
    EnterArena();
    ASSERT_EQ(AreOthersFrozen(), false);
    Tap(kFreeze);
    EXPECT_EQ(Preferences::GetInt(FreezeButton::kFreeKey), 1);
    EXPECT_EQ(AreOthersFrozen(), true);
    EXPECT_FALSE(Round().Arena().Player().IsFreeze());
    Shot("arena_freeze");
    Wait(FreezeButton::kDurationSeconds - 0.5);
    EXPECT_EQ(AreOthersFrozen(), true);
    Wait(1);
    EXPECT_EQ(AreOthersFrozen(), false);

    // The video's card and the banner give advice on the round, not on the screws.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(NextTip().forArena) << i;

    // Quest time has no free use: its video adds to the round's timer.
    float before = Round().TimeLeft();
    Tap(kQuestTime);
    Wait(kPastVideo);
    EXPECT_NEAR(Round().TimeLeft(), before + QuestTimer::kExtensionSeconds, 1.5);

    // The free vision reveals at once and stays on for the rest of the round.
    Tap(kVision);
    EXPECT_TRUE(VisionIsOn());
    EXPECT_EQ(Preferences::GetInt(VisionButton::kFreeKey), 1);
    EXPECT_FALSE(Sees(kVision));
    LeaveTheRound();
    EXPECT_FALSE(VisionIsOn());
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(NextTip().forArena) << "back in the lobby " << i;

    // The second round: each use now takes a video.
    EnterArena();
    Tap(kFreeze);
    EXPECT_EQ(AreOthersFrozen(), false) << "the video plays first";
    Wait(kPastVideo);
    EXPECT_EQ(AreOthersFrozen(), true);
    Wait(FreezeButton::kDurationSeconds);
    EXPECT_EQ(AreOthersFrozen(), false);
    before = Round().TimeLeft();
    Tap(kQuestTime);
    Wait(kPastVideo);
    EXPECT_NEAR(Round().TimeLeft(), before + QuestTimer::kExtensionSeconds, 1.5);

    // No network, then no video: every booster says so and gives nothing.
    Do("service network off");
    for (const char* booster : {kFreeze, kQuestTime, kVision}) ExpectToast(booster, "No Internet!");
    Do("service network on");
    Do("service ads none");
    for (const char* booster : {kFreeze, kQuestTime, kVision}) ExpectToast(booster, "No Video!");

    // Once videos come again, the vision is paid by one.
    Do("service ads ready");
    Wait(70); // The ad service tries again.
    Tap(kVision);
    EXPECT_FALSE(VisionIsOn()) << "the video plays first";
    Wait(kPastVideo);
    EXPECT_TRUE(VisionIsOn());
    Shot("arena_vision_by_video");

    // Home, and the lobby is as it was: no eye look, no lives taken, no gold given.
    LeaveTheRound();
    EXPECT_FALSE(VisionIsOn());
    EXPECT_EQ(CharacterRound::Instance(), nullptr);
    EXPECT_EQ(QuestTimer::Running(), nullptr);
    EXPECT_EQ(GameManager::Instance()->GameMode(), GameMode::Campain);
    EXPECT_EQ(StageData::DisplayStage(), 31);
    EXPECT_EQ(LivesHelper::Lives(), lives);
    EXPECT_EQ(Profile::GetGold(), gold);
    EXPECT_TRUE(Sees("btnArena"));
}

} // namespace
} // namespace game
