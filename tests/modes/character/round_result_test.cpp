#include <gtest/gtest.h>

#include "core/player/player_data_manager.h"
#include "core/wallet/profile.h"
#include "economy/rankings/data_reward_leader_board.h"
#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "modes/character/round/arena_prize.h"
#include "modes/character/round/round_ranking.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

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
    const Case cases[] = {
        {{{"a", 1}, {"me", 1, true}, {"b", 1.3f}, {"c", 1.15f}}, "1b 2c 3me 4a ", 3},
        {{{"a", 1}, {"b", 1}, {"me", 1, true}}, "1me 2a 3b ", 1},
        {{{"a", 1.45f}, {"me", 1.45f, true}, {"b", 2}}, "1b 2me 3a ", 2},
        {{{"a", 1}, {"b", 1.15f}}, "1b 2a ", 0},
        {{}, "", 0},
        {{{"a", 1}, {"me", 1, true}, {"b", 1}}, "1a 2b 3me ", 3, true},
        {{{"a", 1}, {"me", 1.15f, true}, {"b", 1.3f}}, "1b 2me 3a ", 2, true},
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
    EXPECT_EQ(Names(behind.IngameRows(3)), "1a 2b 3c 5me ");
    const RoundRanking ahead = RoundRanking::Rank({{"a", 2}, {"me", 1.9f, true}, {"c", 1.8f}, {"d", 1.7f}});
    EXPECT_EQ(Names(ahead.IngameRows(3)), "1a 2me 3c 4d ");
    const RoundRanking few = RoundRanking::Rank({{"a", 1}, {"me", 1, true}});
    EXPECT_EQ(Names(few.IngameRows(3)), "1me 2a ");
}

TEST(LeaderboardPrizes, TheTableIsReadStrictly) {
    const auto parse = [](std::string_view text) {
        return DataRewardLeaderBoard::Parse(Json::Parse(text, "prizes"));
    };
    EXPECT_EQ(parse(R"({"ListRewardGolds": [30, 20, 20, 0]})").ListRewardGolds,
              (std::vector<int>{30, 20, 20, 0}));
    for (const char* bad : {R"({"ListRewardGolds": []})", R"({"ListRewardGolds": [10, -1]})",
                            R"({"ListRewardGolds": [10, 20]})", R"({"Golds": [10]})", R"([10, 5])"})
        EXPECT_THROW(parse(bad), ContentError) << bad;
    const DataRewardLeaderBoard& table = PlayerDataManager::DataRewardLeaderBoard();
    EXPECT_EQ(table.GoldOf(1), table.ListRewardGolds[0]);
    EXPECT_EQ(table.GoldOf(0), 0);
    EXPECT_EQ(table.GoldOf(static_cast<int>(table.ListRewardGolds.size()) + 1), 0);
}

TEST(ArenaPrize, APlacePaysOnceARound) {
    const DataRewardLeaderBoard& table = PlayerDataManager::DataRewardLeaderBoard();
    const int gold = Profile::GetGold();
    EXPECT_EQ(ArenaPrize::PayPlace(1), 0) << "no round has begun";

    ArenaPrize::BeginRound();
    EXPECT_FALSE(ArenaPrize::IsPaid());
    EXPECT_EQ(ArenaPrize::PayPlace(2), table.GoldOf(2));
    EXPECT_TRUE(ArenaPrize::IsPaid());
    EXPECT_EQ(platform::Preferences::GetInt(ArenaPrize::kPaidKey), ArenaPrize::CurrentRound())
        << "the mark is written with the gold";
    EXPECT_EQ(ArenaPrize::PayPlace(2), 0) << "a board opened again";
    EXPECT_EQ(ArenaPrize::PayPlace(1), 0) << "even for another place";
    EXPECT_EQ(Profile::GetGold(), gold + table.GoldOf(2));

    ArenaPrize::BeginRound();
    EXPECT_EQ(ArenaPrize::PayPlace(99), 0) << "outside the table";
    EXPECT_TRUE(ArenaPrize::IsPaid());
    platform::Preferences::SetInt(ArenaPrize::kPaidKey, 1000); // a mark the rounds never came to
    ArenaPrize::BeginRound();
    EXPECT_EQ(ArenaPrize::PayPlace(1), table.GoldOf(1));
    EXPECT_EQ(ArenaPrize::PayPlace(1), 0);
    EXPECT_EQ(Profile::GetGold(), gold + table.GoldOf(2) + table.GoldOf(1));
}

} // namespace
} // namespace game
