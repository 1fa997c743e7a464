#include <gtest/gtest.h>

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "core/wallet/profile.h"
#include "economy/lives/lives_helper.h"
#include "economy/profile/profile_helper.h"
#include "economy/rankings/data_reward_leader_board.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/boosters/quest_timer.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/hud/kill_counter.h"
#include "modes/character/hud/leaderboard_rows.h"
#include "modes/character/hud/ui_leader_board_ingame.h"
#include "modes/character/input/controls_hint.h"
#include "modes/character/round/arena_layout.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/arena_prize.h"
#include "modes/character/round/character_round.h"
#include "modes/character/round/role_card.h"
#include "modes/character/round/round_hud.h"
#include "modes/character/round/round_ranking.h"
#include "modes/character/round/ui_leader_board_endgame.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

class ArenaJourneyTest : public JourneyTest {
protected:
    Json Arena() { return Do("arena"); }
    static CharacterRound& Round() { return *CharacterRound::Instance(); }
    /// As far as the role card, which holds the round.
    void EnterArena() {
        Tap("btnArena");
        // No notice covers a round; waiting seconds for one would leave the player standing among the
        // hunters.
        WaitUntil([] {
            return CharacterRound::Instance() && Round().Card().IsShown() &&
                   State() == GameState::SHOW_ROLE && !IsLoading();
        });
    }
    /// Past the card, by a tap as a player would.
    void Play() {
        Do("touch 5 began 270 480");
        Do("touch 5 ended 270 480");
        WaitUntil([] { return Round().HasBegun() && State() == GameState::IN_GAME; }, 1);
    }
    /// Past the card and then the first round's controls hint, a tap each.
    void PlayOn() {
        Play();
        if (!Round().Hint().IsShown()) return;
        Do("touch 5 began 270 480");
        Do("touch 5 ended 270 480");
        WaitUntil([] { return Round().IsUnderway(); }, 1);
    }
    /// Stands still holding the trigger until the round ends: hunters that walk into the blow fall and the
    /// hunted that run over a mine go up with it, so the player grows while it loses.
    Json StandHoldingTheTrigger() {
        Do("touch 6 began 400 700");
        WaitUntil([this] { return !Arena()["result"].IsNull(); }, 120);
        Do("touch 6 ended 400 700");
        return Arena();
    }
    /// That the end board shows and the wallet gained the same gold, paid as the board opened.
    void ExpectTheBoardSaysWhatWasPaid(int goldBefore) {
        WaitForScreen("UiLeaderBoardEndgame");
        const UiLeaderBoardEndgame& board = Round().EndBoard();
        EXPECT_EQ(Profile::GetGold() - goldBefore, board.Prize());
        EXPECT_EQ(board.PaidNow(), board.Prize());
        const std::string said = board.txtPlace->Text();
        EXPECT_NE(said.find(fmt::format("+{} gold", board.Prize())), std::string::npos) << said;
        // And the wallet, in sight over the board as over a level's win, counts up to what it holds.
        Wait(0.5);
        EXPECT_EQ(TextOf("wallet/gold/txtGold"), std::to_string(Profile::GetGold()));
        EXPECT_FALSE(Round().Hud().killCounter->object.IsActiveInTree()) << "it would lie under the wallet";
    }
};

TEST_F(ArenaJourneyTest, TheRoleCardAndTheControlsHintHoldTheHuntersAndTheClockUntilTheFirstTouch) {
    StartInLobby(31);
    int entries = 0;
    EventBroker::Instance()->OnEnterIngameState.Add(&GameManager::Instance()->object,
                                                    [&entries] { ++entries; });
    EnterArena();
    EXPECT_FALSE(Round().HasBegun());
    // A hunter at the player's side, which strikes on sight once the round runs.
    PlayerWithHealth& player = Round().Arena().Player();
    Character* hunter = nullptr;
    for (const auto& figure : Round().Arena().Figures())
        if (!figure.character->IsPlayer() && !ArenaLayout::IsHunted(figure.character->GetRole()))
            hunter = figure.character.Get();
    ASSERT_NE(hunter, nullptr);
    hunter->object.SetPosition(player.object.Position() + Vec3(0.2f, 0, 0));
    Shot("arena_role");
    Wait(RoleCard::kSeconds - 1);
    EXPECT_EQ(State(), GameState::SHOW_ROLE);
    EXPECT_EQ(Arena()["timeLeft"].Double(), Round().Layout().seconds);
    EXPECT_EQ(player.CurrentHealth(), player.MaxHealth());

    Play();
    EXPECT_EQ(entries, 1) << "the play state goes on under the card rather than starting again";
    // The first round's hint holds the round as the card did, however long it is read.
    ASSERT_TRUE(Round().Hint().IsShown());
    const Vec3 hunterAt = hunter->object.Position();
    Wait(4);
    EXPECT_TRUE(Round().Hint().IsShown());
    EXPECT_EQ(Arena()["timeLeft"].Double(), Round().Layout().seconds);
    EXPECT_EQ(player.CurrentHealth(), player.MaxHealth());
    EXPECT_LT(glm::distance(hunter->object.Position(), hunterAt), 1e-3f) << "the hunter waits";
    Do("touch 7 began 100 700");
    Do("touch 7 ended 100 700");
    EXPECT_FALSE(Round().Hint().IsShown());
    WaitUntil([&player] { return player.CurrentHealth() < player.MaxHealth(); }, 3);
    Wait(0.5);
    Shot("arena_in_play");
    EXPECT_LT(Arena()["timeLeft"].Double(), Round().Layout().seconds);
}

TEST_F(ArenaJourneyTest, LeavingFromTheRoleCardGoesHomeAndPaysNothing) {
    StartInLobby(31);
    const int gold = Profile::GetGold();
    EnterArena();
    // No life is at stake, so nothing asks whether to give it up.
    Tap("PauseButton");
    Tap("UIPauseIngame/btnHome");
    WaitForLobby();
    EXPECT_EQ(CharacterRound::Instance(), nullptr);
    EXPECT_EQ(Profile::GetGold(), gold);
    EXPECT_FALSE(IsScreenShown("UiLeaderBoardEndgame"));
}

TEST_F(ArenaJourneyTest, InPlayTheTitleTheClockTheKillCounterAndTheRankingFollowTheRound) {
    StartInLobby(31);
    EnterArena();
    EXPECT_EQ(TextOf("timeTxt"), "01:30") << "the whole time, waiting";
    EXPECT_EQ(TextOf("txtCurrentLevel"), "PLAYROOM") << "the room's own name over the round";
    PlayOn();
    EXPECT_EQ(TextOf("txtCurrentLevel"), "PLAYROOM");
    PlayerWithHealth& player = Round().Arena().Player();
    player.SetCanDie(false);
    Character* target = nullptr;
    for (const auto& figure : Round().Arena().Figures())
        if (!target && ArenaLayout::IsHunted(figure.character->GetRole())) target = figure.character.Get();
    ASSERT_NE(target, nullptr);
    UIKillCounterItem& item = *Round().Hud().killCounter->Items()[0];
    EXPECT_TRUE(item.IsAlive());

    ASSERT_TRUE(player.Kill(*target));
    Wait(0.05);
    EXPECT_FALSE(item.IsAlive()) << "crossed out as it falls";
    const UiLeaderBoardIngame& board = *Round().Hud().board;
    EXPECT_EQ(board.ListElementLeaderboards[0]->txtName.Text(), NameUtil::GetName(player));
    EXPECT_EQ(board.ListElementLeaderboards[0]->txtScale.Text(), "x1.15") << "grown by the kill";
    target->Renew();
    Wait(0.05);
    EXPECT_TRUE(item.IsAlive()) << "clear again once revived";
    Wait(2);
    EXPECT_EQ(TextOf("timeTxt"), "01:27");
}

TEST_F(ArenaJourneyTest, FromTheLobbyARoundIsWonByTouchAndTheLobbyComesBack) {
    StartInLobby(31);
    const int lives = LivesHelper::Lives();
    EnterArena();
    EXPECT_EQ(GameManager::Instance()->GameMode(), GameMode::Arena);
    const Json start = Arena();
    EXPECT_GT(start["player"]["health"].Int(), 0);
    EXPECT_TRUE(start["result"].IsNull());
    EXPECT_GT(start["timeLeft"].Double(), 80);
    EXPECT_EQ(start["figures"].Items().size(), 4u);
    const int gold = Profile::GetGold();

    // The bot's first touches take the card away, as a player's do.
    EXPECT_EQ(Do("solve")["result"].String(), "Win");
    const Json end = Arena();
    EXPECT_EQ(end["result"].String(), "Win");
    for (const Json& figure : end["figures"].Items()) {
        if (figure["role"].String() != "Bat") {
            EXPECT_FALSE(figure["alive"].Bool()) << figure.Dump();
        }
    }
    EXPECT_GT(end["player"]["kills"].Int(), 0);
    EXPECT_EQ(ArenaList::Won(), 1);
    EXPECT_EQ(LivesHelper::Lives(), lives);

    // The leaderboard pays the player's place, once, and is all that the win pays.
    WaitForScreen("UiLeaderBoardEndgame");
    Shot("arena_won");
    UiLeaderBoardEndgame& board = Round().EndBoard();
    const int place = RoundRanking::Of(Round().Arena()).PlayerRank();
    const int prize = PlayerDataManager::DataRewardLeaderBoard().GoldOf(place);
    EXPECT_GT(prize, 0);
    EXPECT_EQ(board.PaidNow(), prize);
    EXPECT_EQ(Profile::GetGold(), gold + prize);
    board.Open(RoundRanking::Of(Round().Arena()), true);
    EXPECT_EQ(board.PaidNow(), 0) << "a board opened again pays nothing";
    EXPECT_TRUE(ArenaPrize::IsPaid());

    Tap("btnHome");
    WaitForLobby();
    EXPECT_EQ(Profile::GetGold(), gold + prize);
    EXPECT_EQ(GameManager::Instance()->GameMode(), GameMode::Campain);
    EXPECT_EQ(StageData::DisplayStage(), 31);
    EXPECT_EQ(CharacterRound::Instance(), nullptr);
}

TEST_F(ArenaJourneyTest, APlayerWhoStandsStillIsHuntedDownLosesAndBackGoesHome) {
    StartInLobby(31);
    EnterArena();
    // The card goes by itself; the controls hint waits for a touch.
    WaitUntil([] { return Round().Hint().IsShown(); }, 10);
    Do("touch 7 began 100 700");
    Do("touch 7 ended 100 700");
    WaitUntil([this] { return !Arena()["result"].IsNull(); }, 90);
    const Json end = Arena();
    EXPECT_EQ(end["result"].String(), "Lose");
    EXPECT_EQ(end["player"]["health"].Int(), 0);
    EXPECT_GT(end["timeLeft"].Double(), 0);
    EXPECT_EQ(ArenaList::Won(), 0);

    // Back over the board goes home, as its Home button does, once the board takes a tap.
    WaitUntil([] { return FindButton("UiLeaderBoardEndgame/btnHome").has_value(); });
    Do("key escape");
    WaitForLobby();
    EXPECT_EQ(CharacterRound::Instance(), nullptr);
}

TEST_F(ArenaJourneyTest, ARoundWhoseTargetsAreNotCaughtIsLostWhenTheTimeEnds) {
    StartInLobby(31);
    EnterArena();
    // Out of the hunters' reach, so that only the clock can end it.
    CharacterRound::Instance()->Arena().Player().SetCanDie(false);
    WaitUntil([] { return Round().Hint().IsShown(); }, 10);
    // One touch answers the hint; nothing more is done.
    Do("touch 7 began 100 700");
    Do("touch 7 ended 100 700");
    WaitUntil([this] { return !Arena()["result"].IsNull(); }, 120);
    const Json end = Arena();
    EXPECT_EQ(end["result"].String(), "Lose");
    EXPECT_EQ(end["timeLeft"].Double(), 0);
    EXPECT_GT(end["player"]["health"].Int(), 0);
    // A lost round has its leaderboard too, with no revive, and the same arena comes again.
    WaitForScreen("UiLeaderBoardEndgame");
    EXPECT_FALSE(IsScreenShown("UiLose"));
    Tap("btnNext");
    WaitUntil([] { return CharacterRound::Instance() && Round().Card().IsShown() && !IsLoading(); });
    PlayOn();
    EXPECT_FALSE(ArenaPrize::IsPaid()) << "a new round";
}

// A player who falls in the frame that its last target falls, by a mine it set or a blow, has lost: no
// round ends "YOU WIN!" over an empty health bar.
TEST_F(ArenaJourneyTest, APlayerWhoFallsAsItsLastTargetFallsLoses) {
    StartInLobby(31);
    EnterArena();
    PlayOn();
    PlayerWithHealth& player = Round().Arena().Player();
    Character* last = nullptr;
    for (const auto& figure : Round().Arena().Figures()) {
        Character* other = figure.character.Get();
        if (other->IsPlayer() || !ArenaLayout::IsHunted(other->GetRole())) continue;
        if (last) player.Kill(*last);
        last = other;
    }
    ASSERT_TRUE(last);
    Wait(0.1);
    ASSERT_TRUE(Arena()["result"].IsNull());
    // Both between two of the round's frames.
    player.Kill(*last);
    while (player.IsAlive()) player.Die(nullptr);
    WaitUntil([this] { return !Arena()["result"].IsNull(); }, 1);
    EXPECT_EQ(Arena()["result"].String(), "Lose");
    EXPECT_EQ(ArenaList::Won(), 0);
}

// Each catching arena, lost on time by a player who only holds the trigger, and once more on retry.
TEST_F(ArenaJourneyTest, StandingStillLosesEveryCatchingArenaAndPaysNoMoreThanALevelWon) {
    StartInLobby(31);
    const std::vector<int>& levels = ArenaList::Get().levels;
    for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
        const ArenaLayout layout =
            ParseArenaLayout(Json::Load(fmt::format("levels/Level{}.json", levels[index])));
        if (layout.goal != ArenaLayout::Goal::CatchAll) continue;
        platform::Preferences::SetInt(ArenaList::kWonKey, index);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::string what = fmt::format("Level{} attempt {}", levels[index], attempt);
            const int gold = Profile::GetGold();
            EnterArena();
            PlayOn();
            const Json end = StandHoldingTheTrigger();
            ASSERT_EQ(end["result"].String(), "Lose") << what << end.Dump();
            const RoundRanking ranking = RoundRanking::Of(Round().Arena(), true);
            // Whatever it grew to, every figure still standing is placed above it.
            int standing = 0;
            for (const auto& figure : Round().Arena().Figures())
                standing += figure.character && !figure.character->IsPlayer() && figure.character->IsAlive();
            EXPECT_GT(ranking.PlayerRank(), standing) << what;
            ExpectTheBoardSaysWhatWasPaid(gold);
            EXPECT_LE(Profile::GetGold() - gold, Constants::GOLD_WIN) << what;
            EXPECT_EQ(ArenaList::Won(), index) << what;
            Tap("btnHome");
            WaitForLobby();
            ClearPopupsUntil();
        }
    }
}

// The clock ends a round to survive with the player standing; whatever reaches it afterwards, in that frame
// or while the win is praised, leaves it as it stood.
TEST_F(ArenaJourneyTest, ARoundWonOnTheClockKeepsThePlayerAsItStood) {
    StartInLobby(31);
    const std::vector<int>& levels = ArenaList::Get().levels;
    const auto survive = std::ranges::find_if(levels, [](int level) {
        return ParseArenaLayout(Json::Load(fmt::format("levels/Level{}.json", level))).goal ==
               ArenaLayout::Goal::Survive;
    });
    ASSERT_NE(survive, levels.end());
    platform::Preferences::SetInt(ArenaList::kWonKey, static_cast<int>(survive - levels.begin()));
    const int gold = Profile::GetGold();
    EnterArena();
    PlayOn();
    PlayerWithHealth& player = Round().Arena().Player();
    player.SetCurrentHealth(1);
    QuestTimer* timer = QuestTimer::Running();
    ASSERT_NE(timer, nullptr);
    timer->Begin(0.05f);
    WaitUntil([this] { return !Arena()["result"].IsNull(); }, 1);
    EXPECT_EQ(Arena()["result"].String(), "Win");
    // A kill zone's touch, and a hunter's blow, after the clock.
    EXPECT_FALSE(player.Die(nullptr));
    for (const auto& figure : Round().Arena().Figures()) {
        if (figure.character && !figure.character->IsPlayer()) {
            EXPECT_FALSE(figure.character->Kill(player));
        }
    }
    EXPECT_TRUE(player.IsAlive());
    EXPECT_EQ(player.CurrentHealth(), 1);
    ExpectTheBoardSaysWhatWasPaid(gold);
    EXPECT_EQ(Round().EndBoard().txtResult->Text(), "YOU WIN!");
    EXPECT_TRUE(player.IsAlive()) << "still standing under the board";
}

// The round's camera hides all that the cameras drawn before it would show, so the game's own 2D camera,
// which sees every layer, draws nothing while a round shows (the lobby flashes by between two rounds, and its
// backdrop uncovers that camera as it goes), and draws again once the round has gone.
TEST_F(ArenaJourneyTest, TheGamesCameraDrawsNothingUnderTheRoundsAndTheBoardOnceTheyHaveGone) {
    StartInLobby(31);
    const Ref<Camera> games = Camera::Main();
    ASSERT_TRUE(games);
    EnterArena();
    Play();
    EXPECT_TRUE(games->isCovered);
    for (const char* next : {"btnNext", "btnHome"}) {
        EXPECT_EQ(Do("solve")["result"].String(), "Win");
        WaitForScreen("UiLeaderBoardEndgame");
        Tap(next);
        WaitUntil(
            [] { return CharacterRound::Instance() ? Round().HasBegun() : State() == GameState::LOBBY; }, 20);
        WaitUntil([] { return !IsLoading(); });
        Wait(0.1);
        EXPECT_TRUE(games->isCovered) << "after " << next << ", by the next round or by the lobby's backdrop";
    }
    PressPlay();
    EXPECT_FALSE(games->isCovered) << "the board is drawn";
}

} // namespace
} // namespace game
