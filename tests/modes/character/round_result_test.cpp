/*
 * Checks the end of an arena round, from places to gold. RoundRanking::Rank turns the entrants
 * into ordered rows and the player's place, the board's Open shows those rows, and the prize for
 * that place goes into the wallet that Profile reads. ArenaPrize keeps the state of the payment,
 * so BeginRound has to come before one, and a second payment in the same round gives 0. The board
 * tests share a fixture that builds one board on a canvas.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/config/constants.h"
#include "core/player/player_data_manager.h"
#include "core/wallet/profile.h"
#include "economy/rankings/data_reward_leader_board.h"
#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modes/character/hud/leaderboard_rows.h"
#include "modes/character/round/arena_prize.h"
#include "modes/character/round/round_ranking.h"
#include "modes/character/round/ui_leader_board_endgame.h"
#include "platform/input.h"
#include "platform/storage/preferences.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

// Each row adds its rank, its name and a space, so an expected string ends in a space and an empty
// ranking gives an empty string.
std::string Names(const std::vector<InfoElementLeaderboard>& rows) {
    std::string names;
    for (const InfoElementLeaderboard& row : rows) names += fmt::format("{}{} ", row.Rank, row.Name);
    return names;
}

TEST(RoundRanking, RanksBySizeWithThePlayerFirstAmongEqualsUnlessItLost) {
    using E = RoundRanking::Entrant;
    struct Case {
        std::vector<E> entrants;
        const char* ranked;
        int playerRank;
        bool lost = false;
    };
    const auto fallen = [](E e) {
        e.isAlive = false;
        return e;
    };
    // Unless the player lost, size decides, and ties go to the player and then to the order given:
    // a fallen b of 1.15 still ranks above a standing a of 1. A lost player goes behind the last
    // standing figure, while the others keep their order by size. With a fallen at 1.3, b standing
    // at 1, c fallen at 1 and the player lost at 2, b is the last one standing, so the player
    // comes third, before c.
    const Case cases[] = {
        {{{"a", 1}, {"me", 1, true}, {"b", 1.3f}, {"c", 1.15f}}, "1b 2c 3me 4a ", 3},
        {{{"a", 1}, {"b", 1}, {"me", 1, true}}, "1me 2a 3b ", 1},
        {{{"a", 1.45f}, {"me", 1.45f, true}, {"b", 2}}, "1b 2me 3a ", 2},
        {{{"a", 1}, {"b", 1.15f}}, "1b 2a ", 0},
        {{}, "", 0},
        {{{"a", 1}, {"me", 1, true}, {"b", 1}}, "1a 2b 3me ", 3, true},
        {{fallen({"a", 1}), {"me", 1.15f, true}, {"b", 1.3f}}, "1b 2me 3a ", 2, true},
        {{{"a", 1}, {"me", 1.15f, true}, {"b", 1.3f}}, "1b 2a 3me ", 3, true},
        // Lost, grown by kills: after every figure still standing, however small, and among the fallen
        // by size.
        {{fallen({"a", 1.3f}), {"me", 2, true, false}, {"b", 1}, fallen({"c", 1})}, "1a 2b 3me 4c ", 3, true},
        {{{"a", 1}, {"me", 1.6f, true}, fallen({"b", 1.15f}), {"c", 1}}, "1b 2a 3c 4me ", 4, true},
        {{fallen({"a", 1}), {"me", 1.45f, true, false}, fallen({"b", 1.15f})}, "1me 2b 3a ", 1, true},
        {{{"a", 1}, {"me", 1.6f, true}, fallen({"b", 1.15f}), {"c", 1}}, "1me 2b 3a 4c ", 1},
    };
    for (const Case& c : cases) {
        const RoundRanking ranking = RoundRanking::Rank(c.entrants, c.lost);
        EXPECT_EQ(Names(ranking.rows), c.ranked);
        EXPECT_EQ(ranking.PlayerRank(), c.playerRank) << c.ranked;
    }
}

TEST(RoundRanking, TheInLevelBoardKeepsThePlayersRowUnderTheLeaders) {
    const RoundRanking behind =
        RoundRanking::Rank({{"a", 2}, {"b", 1.9f}, {"c", 1.8f}, {"d", 1.7f}, {"me", 1, true}});
    // The player's fifth place takes the row after the three leaders and keeps its true rank, so d
    // in fourth is left out.
    EXPECT_EQ(Names(behind.IngameRows(3)), "1a 2b 3c 5me ");
    const RoundRanking ahead = RoundRanking::Rank({{"a", 2}, {"me", 1.9f, true}, {"c", 1.8f}, {"d", 1.7f}});
    // With the player already among the three, the extra row goes to the next place, so the board
    // still has four.
    EXPECT_EQ(Names(ahead.IngameRows(3)), "1a 2me 3c 4d ");
    const RoundRanking few = RoundRanking::Rank({{"a", 1}, {"me", 1, true}});
    EXPECT_EQ(Names(few.IngameRows(3)), "1me 2a ");
}

TEST(LeaderboardPrizes, TheTableIsReadStrictly) {
    const auto parse = [](std::string_view text) {
        return DataRewardLeaderBoard::Parse(Json::Parse(text, "prizes"));
    };
    EXPECT_EQ(parse(R"({"ListRewardGolds": [40, 30, 30, 21]})").ListRewardGolds,
              (std::vector<int>{40, 30, 30, 21}));
    // Empty, below what a level won pays (which a lost round may pay), rising, misnamed.
    for (const char* bad : {R"({"ListRewardGolds": []})", R"({"ListRewardGolds": [30, 20]})",
                            R"({"ListRewardGolds": [30, 40]})", R"({"Golds": [30]})", R"([30, 25])"})
        EXPECT_THROW(parse(bad), ContentError) << bad;
    // Places count from 1 while the list counts from 0. Place 0, which a ranking without the
    // player reports, and the place just past the end both pay 0 instead of reading outside the
    // list.
    const DataRewardLeaderBoard& table = PlayerDataManager::DataRewardLeaderBoard();
    EXPECT_EQ(table.GoldOf(1), table.ListRewardGolds[0]);
    EXPECT_EQ(table.GoldOf(0), 0);
    EXPECT_EQ(table.GoldOf(static_cast<int>(table.ListRewardGolds.size()) + 1), 0);
}

/// A round's end as the player meets it: the board opened on a ranking, with what it shows and pays.
class RoundPayTest : public testing::Test {
protected:
    void SetUp() override {
        Canvas& canvas = ActiveScene().Create("canvas").Add<Canvas>();
        endBoard = &AddChild(canvas, "UiLeaderBoardEndgame").Stretch().object.Add<UiLeaderBoardEndgame>();
    }
    /// The player at `rank` among nine places, of which the others still stand unless `othersFallen`.
    static RoundRanking Ranking(int rank, bool lost, bool othersFallen = false) {
        std::vector<RoundRanking::Entrant> entrants;
        for (int place = 1; place <= 9; ++place) {
            // Sizes fall by 0.15 a place, from 2.85 for the first to 1.65 for the ninth, so no two
            // tie and size alone puts the player at the asked rank. For a lost player that holds
            // only with othersFallen; otherwise it drops to ninth, behind the eight still
            // standing.
            const float size = 3 - place * 0.15f;
            if (place == rank) {
                entrants.push_back({"me", size, true, !lost});
            } else {
                entrants.push_back({fmt::format("f{}", place), size, false, !othersFallen});
            }
        }
        return RoundRanking::Rank(std::move(entrants), lost);
    }
    // The ranking's player index is also the board's row index, so the ranking has to hold the
    // player and to be the one last opened.
    const ElementLeaderboardEndgame& PlayerRow(const RoundRanking& ranking) const {
        return *endBoard->rows[ranking.player];
    }

    UiLeaderBoardEndgame* endBoard = nullptr;
};

TEST_F(RoundPayTest, AWinPaysItsPlaceALossLessThanAnyWinOnceARoundAndTheBoardSaysWhatWasPaid) {
    const int places = static_cast<int>(PlayerDataManager::DataRewardLeaderBoard().ListRewardGolds.size());
    // Ranking builds exactly nine places, so a longer table would ask for a rank at which no
    // player is added.
    ASSERT_EQ(places, 9) << "every place of the largest arena has its prize";
    int leastWin = std::numeric_limits<int>::max();
    int mostLoss = 0;
    // What the stored preferences hold when BeginRound runs: whatever the last round left, the
    // round key at the largest int, or the owed key already at 0. In each state the new round
    // still has to pay once.
    enum class Mark { Fresh, RoundAtItsLargest, PaidAheadOfTime };
    for (const Mark mark : {Mark::Fresh, Mark::RoundAtItsLargest, Mark::PaidAheadOfTime}) {
        for (const bool won : {true, false}) {
            for (int rank = 1; rank <= places; ++rank) {
                const std::string what =
                    fmt::format("mark {} {} rank {}", static_cast<int>(mark), won ? "won" : "lost", rank);
                if (mark == Mark::RoundAtItsLargest)
                    platform::Preferences::SetInt(ArenaPrize::kRoundKey, std::numeric_limits<int>::max());
                if (mark == Mark::PaidAheadOfTime) platform::Preferences::SetInt(ArenaPrize::kOwedKey, 0);
                ArenaPrize::BeginRound();
                // A lost round with everyone else fallen keeps the place its size gives it.
                const RoundRanking ranking = Ranking(rank, !won, !won);
                ASSERT_EQ(ranking.PlayerRank(), rank) << what;
                const int gold = Profile::GetGold();
                endBoard->Open(ranking, won);
                const int paid = Profile::GetGold() - gold;
                EXPECT_EQ(paid, endBoard->Prize()) << what;
                EXPECT_EQ(paid, endBoard->PaidNow()) << what;
                EXPECT_GT(paid, 0) << what;
                EXPECT_EQ(PlayerRow(ranking).txtGold.Text(), fmt::format("+{}", paid)) << what;
                EXPECT_EQ(endBoard->txtPlace->Text(), fmt::format("You placed #{}: +{} gold", rank, paid))
                    << what;
                if (won) {
                    EXPECT_EQ(paid, PlayerDataManager::DataRewardLeaderBoard().GoldOf(rank)) << what;
                    leastWin = std::min(leastWin, paid);
                } else {
                    EXPECT_LE(paid, Constants::GOLD_WIN) << what << ": more than a campaign level won";
                    mostLoss = std::max(mostLoss, paid);
                }
                // Opened again: nothing more is paid, and the board still says what the round paid.
                endBoard->Open(ranking, won);
                // PaidNow speaks of this opening, not of the round: it is 0 here while the row
                // still shows the first payment.
                EXPECT_EQ(endBoard->PaidNow(), 0) << what;
                EXPECT_EQ(Profile::GetGold(), gold + paid) << what;
                EXPECT_EQ(PlayerRow(ranking).txtGold.Text(), fmt::format("+{}", paid)) << what;
            }
        }
    }
    // Compared over all 54 rounds, three states by two outcomes by nine places, so even the ninth
    // place won has to beat the best place lost.
    EXPECT_GT(leastWin, mostLoss) << "a won round always pays more than a lost one";
    EXPECT_EQ(ArenaPrize::PrizeOf(true, 1), 300);
    EXPECT_EQ(ArenaPrize::PrizeOf(false, 1), Constants::GOLD_WIN);
}

TEST_F(RoundPayTest, OnlyThePlayersRowShowsGoldAndEveryRowOneNameSize) {
    ArenaPrize::BeginRound();
    // Sorted by size this gives Bo, the player, then the long name at index 2, which the last
    // check relies on; equal sizes keep the order given here.
    std::vector<RoundRanking::Entrant> entrants{{"Bo", 1.3f, false, false},
                                                {"me", 1.15f, true},
                                                {"Maximilian the Unstoppable", 1, false, false},
                                                {"Al", 1, false}};
    // Five more make nine, the number of rows the board has, so both can be walked with one index.
    for (int i = 0; i < 5; ++i) entrants.push_back({fmt::format("Kid{}", i), 1, false, false});
    const RoundRanking ranking = RoundRanking::Rank(entrants);
    endBoard->Open(ranking, true);
    ASSERT_EQ(ranking.rows.size(), endBoard->rows.size());
    for (int i = 0; i < std::ssize(ranking.rows); ++i) {
        const ElementLeaderboardEndgame& row = *endBoard->rows[i];
        EXPECT_EQ(row.txtRank.Text(), (i < 3 ? "#" : "") + std::to_string(i + 1));
        // The gold label has two uses: beside the coin it shows the player's prize, and in the
        // other rows the figure's formatted scale.
        EXPECT_EQ(row.coin.object.IsActive(), i == ranking.player) << i;
        if (i != ranking.player) {
            EXPECT_EQ(row.txtGold.Text(), FormatLeaderboardScale(ranking.rows[i].Scale)) << i;
        }
        EXPECT_EQ(row.txtName.FontSize(), endBoard->rows[0]->txtName.FontSize()) << i;
    }
    EXPECT_LT(endBoard->rows[0]->txtName.FontSize(), ElementLeaderboardEndgame::kNameSize)
        << "the long name sets the size of all";
    EXPECT_FALSE(endBoard->rows[2]->txtName.Overflows());
}

// The wallet stays in sight over the board, and the board of the largest arena stands clear of it and on the
// screen, short or tall.
TEST_F(RoundPayTest, TheBoardOfNinePlacesStandsUnderTheTopBarAndOnTheScreen) {
    const platform::ScreenSize before = platform::GetScreenSize();
    for (const platform::ScreenSize size :
         {platform::ScreenSize{540, 960}, platform::ScreenSize{1080, 2400}}) {
        platform::SetScreenSize(size);
        // A frame of no length lets the canvas take the new size before anything is measured,
        // without moving any animation on.
        RunFrame(0);
        ArenaPrize::BeginRound();
        endBoard->Open(Ranking(9, true), false);
        endBoard->panel->object.SetLocalScale(1); // as it stands once it has popped up
        const Bounds2 screen = endBoard->Rect().CanvasBounds();
        const Bounds2 ribbon = endBoard->panel->ribbon.rect.CanvasBounds();
        EXPECT_LE(ribbon.max.y, screen.max.y - kTopBarHeight) << size.height;
        EXPECT_GE(endBoard->panel->rect.CanvasBounds().min.y, screen.min.y) << size.height;
    }
    platform::SetScreenSize(before);
}

TEST(ArenaPrize, APlacePaysOnceARound) {
    const DataRewardLeaderBoard& table = PlayerDataManager::DataRewardLeaderBoard();
    const int gold = Profile::GetGold();
    EXPECT_EQ(ArenaPrize::PayPlace(true, 1), 0) << "no round has begun";

    ArenaPrize::BeginRound();
    EXPECT_FALSE(ArenaPrize::IsPaid());
    EXPECT_EQ(ArenaPrize::PayPlace(true, 2), table.GoldOf(2));
    EXPECT_TRUE(ArenaPrize::IsPaid());
    EXPECT_EQ(ArenaPrize::PayPlace(true, 2), 0) << "a board opened again";
    EXPECT_EQ(ArenaPrize::PayPlace(false, 1), 0) << "even for another place";
    EXPECT_EQ(Profile::GetGold(), gold + table.GoldOf(2));

    ArenaPrize::BeginRound();
    // A place outside the table pays 0 yet still uses up the round, so IsPaid turns true with the
    // wallet unchanged.
    EXPECT_EQ(ArenaPrize::PayPlace(true, 99), 0) << "outside the table";
    EXPECT_TRUE(ArenaPrize::IsPaid());
    EXPECT_EQ(Profile::GetGold(), gold + table.GoldOf(2));
}

} // namespace
} // namespace game
