#include <gtest/gtest.h>

#include "core/config/constants.h"
#include "core/wallet/profile.h"
#include "engine/ui/label.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/boosters/quest_timer.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/arena_prize.h"
#include "modes/character/round/character_round.h"
#include "modes/character/round/role_card.h"
#include "modes/character/round/round_ranking.h"
#include "modes/character/round/ui_leader_board_endgame.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

class ArenaPayTest : public JourneyTest {
protected:
    static CharacterRound& Round() { return *CharacterRound::Instance(); }
    void EnterArena() {
        Tap("btnArena");
        WaitUntil([] {
            return CharacterRound::Instance() && Round().Card().IsShown() &&
                   State() == GameState::SHOW_ROLE && !IsLoading();
        });
    }
    /// Past the card by a tap, as a player would.
    void BeginRound() {
        Do("touch 5 began 270 480");
        Do("touch 5 ended 270 480");
        WaitUntil([] { return Round().HasBegun() && State() == GameState::IN_GAME; }, 1);
    }
    /// Stands still holding the trigger until the round ends: hunters that walk into the blow fall and the
    /// hunted that run over a mine go up with it, so the player grows while it loses.
    Json StandHoldingTheTrigger() {
        Do("touch 6 began 400 700");
        WaitUntil([this] { return !Do("arena")["result"].IsNull(); }, 120);
        Do("touch 6 ended 400 700");
        return Do("arena");
    }
    /// The place that the end board shows and pays, and the gold it says.
    void ExpectTheBoardSaysWhatWasPaid(int goldBefore) {
        WaitForScreen("UiLeaderBoardEndgame");
        const UiLeaderBoardEndgame& board = Round().EndBoard();
        EXPECT_EQ(Profile::GetGold() - goldBefore, board.Prize());
        EXPECT_EQ(board.PaidNow(), board.Prize());
        const std::string said = board.txtPlace->Text();
        EXPECT_NE(said.find(fmt::format("+{} gold", board.Prize())), std::string::npos) << said;
    }
};

// Each catching arena, lost on time by a player who only holds the trigger, and once more on retry.
TEST_F(ArenaPayTest, StandingStillLosesEveryCatchingArenaAndPaysNoMoreThanALevelWon) {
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
            BeginRound();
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
TEST_F(ArenaPayTest, ARoundWonOnTheClockKeepsThePlayerAsItStood) {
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
    BeginRound();
    PlayerWithHealth& player = Round().Arena().Player();
    player.SetCurrentHealth(1);
    QuestTimer* timer = QuestTimer::Running();
    ASSERT_NE(timer, nullptr);
    timer->Begin(0.05f);
    WaitUntil([this] { return !Do("arena")["result"].IsNull(); }, 1);
    EXPECT_EQ(Do("arena")["result"].String(), "Win");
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

} // namespace
} // namespace game
