/*
 * Checks the rankings made up by formula and the screens that show them. The global, weekly,
 * country and level time charts are worked out from a seed, a rank or a level number, with the
 * player's own score, name and flag put in at their place. The plain tests pin exact values,
 * mostly for fixed dates; ChartsTest then opens the charts, reads the rows in view and meets some
 * of the same numbers again, such as rank 9216 for 30,000 stars.
 */
#include <map>
#include <set>

#include "core/player/player_data_manager.h"
#include "core/rewards/reward_records.h"
#include "core/statistics/statistic.h"
#include "economy/profile/flag_data.h"
#include "economy/profile/profile_helper.h"
#include "economy/rankings/data_reward_leader_board.h"
#include "economy/rankings/endgame_top_list.h"
#include "economy/rankings/name_generator.h"
#include "economy/rankings/simulated_rankings.h"
#include "engine/assets/sprite.h"
#include "engine/ui/label.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/recycled_list.h"
#include "screens/kit/slab.h"
#include "support/journey.h"

namespace game {
namespace {

using Global = ContentGlobalHelper;
using Table = std::vector<std::pair<int, int64_t>>;

// The pinned numbers belong to seed 366. Scores fall to 0 at the last of the 13577 users and stay
// 0 beyond; in the other direction 0 stars give the last rank, and more than the top score still
// gives rank 1.
TEST(Rankings, TheChartsOfAKnownDay) {
    Clock::SetManual({2025, 1, 25, 12});
    EXPECT_EQ(Global::Seed(), 366);
    EXPECT_EQ(Global::UserCount(), 13577);
    for (const auto& [rank, score] : Table{{1, 736758},
                                           {2, 683093},
                                           {3, 651701},
                                           {10, 558487},
                                           {1000, 201946},
                                           {10000, 23675},
                                           {13577, 0},
                                           {20000, 0}})
        EXPECT_EQ(Global::CalculateRankScore(rank), score) << rank;
    for (const auto& [stars, rank] : Table{{0, 13577}, {30000, 9216}, {736758, 1}, {900000, 1}})
        EXPECT_EQ(Global::CalculatePlayerRank(stars), rank) << stars;
    for (const auto& [rank, country] : Table{{1, 0}, {2, 35}, {64, 1}})
        EXPECT_EQ(Global::CalculateRankCountry(rank), country) << rank;
    EXPECT_EQ(Global::CalculateRankAvatar(2), 128 % 12);
    EXPECT_EQ(Global::CalculateRankAvatar(1), 125 % 12);
    EXPECT_EQ(Global::CalculateRankAvatar(3), 131 % 12);
    EXPECT_EQ(ScoreCurve::Global(366).log10userCount, 4.1328039f);
    // Rank and seed are added and wrapped around the 1142 names: 1366 gives entry 224.
    EXPECT_EQ(Global::CalculateRankName(1000), 1366 % 1142);

    ProfileHelper::SetOverallScore(7);
    // The player's 7 stars count for their country, which is at rank 1 here; once the player moves
    // to country 9, that row drops back by 7.
    EXPECT_EQ(ContentCountryHelper::CalculateRankScore(1), 202407520 + 7);
    ProfileHelper::SetPlayerCountry(9);
    Clock::Skip(86400); // The charts stay as they are for the run.
    EXPECT_EQ(ContentCountryHelper::CalculateRankScore(1), 202407520);
}

TEST(Rankings, PopulationsAndWeeklyScores) {
    for (const auto& [seed, users] : Table{{1, 8689}, {2, 11817}, {5, 13494}, {10, 13576}, {13, 13577}})
        EXPECT_EQ(ScoreCurve::Global(seed).userCount, users) << seed;
    // First the users, then the top score, for Sunday to Saturday. The day number plus 2 is the
    // seed, so the chart grows as the week goes on.
    const Table week = {{8928, 44},   {9547, 148},  {9732, 352}, {9788, 688},
                        {9804, 1188}, {9809, 1886}, {9811, 2816}};
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(ScoreCurve::Weekly(day + 2).userCount, week[day].first);
        EXPECT_EQ(ScoreCurve::Weekly(day + 2).ScoreAt(1), week[day].second);
    }
    Clock::SetManual({2025, 1, 26}); // a Sunday
    // Sunday's chart tops out at 44, as in the first row above, so 44 and 100 stars both lead it.
    // No stars give 8052, which is still ahead of the 8928th and last user.
    for (const auto& [stars, rank] : Table{{0, 8052}, {30, 17}, {44, 1}, {100, 1}})
        EXPECT_EQ(ContentWeekHelper::CalculatePlayerRank(stars), rank) << stars;
}

TEST(Rankings, ScoresOutgrow32Bits) {
    Clock::SetManual({2100, 1, 1});
    // Even the lowest of the 253 countries passes the 32-bit limit by then, so an int could not
    // hold these scores; the number of users has stopped growing.
    EXPECT_GT(ContentCountryHelper::CalculateRankScore(253), INT32_MAX);
    EXPECT_GT(Global::CalculateRankScore(1), INT32_MAX);
    EXPECT_EQ(Global::CalculatePlayerRank(0), 13577);
}

TEST(Rankings, AClockBeforeTheChartsBeganGivesTheirFirstDay) {
    Clock::SetManual({2001, 1, 1});
    EXPECT_EQ(Global::Seed(), 1);
    EXPECT_EQ(Global::CalculateRankName(1), 2);
}

TEST(Rankings, RivalTimes) {
    const auto times = [](int seconds, int place) {
        Statistic::SetField(Statistic::Time, seconds);
        Statistic::SetField(Statistic::player_time_rank, place);
        std::vector<int> list;
        for (int rank = 1; rank <= 10; ++rank) list.push_back(PlayerStatTimeHelper::GetPlayerTime(rank));
        return list;
    };
    // The player's own time stands at their place, the 60 in sixth, with shorter times before it
    // and longer ones after. The second list stops at 240, which is why its last two are equal,
    // and with no time all ten are 0.
    EXPECT_EQ(times(60, 6), (std::vector{45, 49, 52, 55, 58, 60, 62, 64, 66, 68}));
    EXPECT_EQ(times(200, 4), (std::vector{163, 177, 189, 200, 210, 218, 226, 233, 240, 240}));
    EXPECT_EQ(times(0, 9), std::vector(10, 0));
}

// At stage 10 the remainders give flag 248, avatar 3 and name 123 for the first rival. The place
// that the player holds skips the formula and shows their saved flag and name.
TEST(Rankings, TimeRivalsComeFromTheLevelNumberAndThePlayerKeepsTheirOwn) {
    Preferences::SetInt("DisplayStage", 10);
    ProfileHelper::SetPlayerCountry(7);
    Statistic::SetField(Statistic::player_time_rank, 5);
    EXPECT_EQ(PlayerStatTimeHelper::GetFlag(1), 5055 % 253);
    EXPECT_EQ(PlayerStatTimeHelper::GetAvatar(1), 7599 % 12);
    EXPECT_EQ(PlayerStatTimeHelper::GetPlayerName(1), NameGenerator::Names()[1265 % 1142]);
    EXPECT_EQ(PlayerStatTimeHelper::GetFlag(5), 7);
    EXPECT_EQ(PlayerStatTimeHelper::GetAvatar(5), 0);
    EXPECT_EQ(PlayerStatTimeHelper::GetPlayerName(5), "YOU");
}

TEST(Rankings, TheTablesHaveTheSizesThatTheFormulasAssume) {
    EXPECT_EQ(NameGenerator::Names().size(), 1142u);
    // A set, so a picture used twice would make the count fall short of 253. The formulas wrap at
    // 253 flags and 1142 names; another size would leave entries out or reach past the end.
    std::set<std::string> pictures;
    for (const Flag& flag : FlagData::Get().flags) {
        EXPECT_TRUE(Sprite::Exists(flag.picture)) << flag.name;
        pictures.insert(flag.picture);
    }
    EXPECT_EQ(pictures.size(), 253u);
    EXPECT_EQ((Flag{"", "Côte d'Ivoire"}).UpperCaseName(), "CÔTE D'IVOIRE");
}

// No screen would notice if these were missing.
TEST(Rankings, ThePrizeTablesLoad) {
    EXPECT_FALSE(PlayerDataManager::DataRewardLeaderBoard().ListRewardGolds.empty());
    EXPECT_FALSE(PlayerDataManager::DataRewardEndGame().Datas.empty());
}

// The helpers find rows by their rank text and read the rest from the row two levels above it.
// They see what is in view, so checking a whole list takes scrolling.
class ChartsTest : public JourneyTest {
protected:
    /// The ranks of the rows in view, in order.
    static std::set<int> RanksInView() {
        std::set<int> ranks;
        for (const UiItem& item : InspectUi()) {
            if (item.path.ends_with("rankDisc/rankText")) ranks.insert(std::stoi(item.text));
        }
        return ranks;
    }

    /// The name on each row in view, by rank.
    static std::map<int, std::string> NamesInView() {
        std::map<int, std::string> names;
        for (const UiItem& item : InspectUi()) {
            if (!item.path.ends_with("rankDisc/rankText")) continue;
            const Object& row = *item.object->Parent()->Parent();
            names[std::stoi(item.text)] = row.Find("nameRankText")->Get<Label>()->Text();
        }
        return names;
    }

    /// The ranks of the rows in view that are marked as the player's, while scrolling to the end.
    std::set<int> HighlightedOnTheWayDown() {
        std::set<int> ranks;
        const auto look = [&] {
            for (const UiItem& item : InspectUi()) {
                if (!item.path.ends_with("rankDisc/rankText")) continue;
                const Object& row = *item.object->Parent()->Parent();
                if (row.Find("bg")->Get<Slab>()->GetColor() != kWhite) ranks.insert(std::stoi(item.text));
            }
        };
        look();
        // Three rows at a time, slowly enough that none is flung past unseen.
        for (int i = 0; i < 11; ++i) {
            Game().Drag({270, 600}, {270, 400}, 0.5);
            Wait(0.5);
            look();
        }
        return ranks;
    }

    void ScrollToEnd() {
        for (int i = 0; i < 14; ++i) Game().Drag({270, 680}, {270, 100}, 0.1);
        Wait(3);
    }
};

TEST_F(ChartsTest, EachTabFindsThePlayerAndBackLeadsToALobbyThatPlays) {
    options.now = {2025, 1, 25, 12};
    ProfileHelper::SetOverallScore(30000);
    ProfileHelper::SetPlayerCountry(252);
    StartInLobby(12);
    // More than Saturday's top score of 2816, so the player leads the weekly tab.
    ProfileHelper::SetWeekScore(5000);
    Tap("btnLeaderboard");
    Wait(0.1);
    EXPECT_TRUE(RanksInView().contains(9216));
    EXPECT_TRUE(Sees("30,000"));
    EXPECT_EQ(TextOf("place1/scoreText"), "736,758");

    Tap("btnTabWeekly");
    EXPECT_EQ(TextOf("place1/nameRankText"), "YOU");
    EXPECT_EQ(*RanksInView().begin(), 1);
    Tap("ProfileLobby");
    Tap("UiProfile/btnEditName");
    Game().Type("YOUNG"); // In place of the name, which opening the field selects.
    Tap("btnSave");
    EXPECT_EQ(TextOf("place1/nameRankText"), "YOUNG");

    Tap("btnTabCountry");
    EXPECT_EQ(*RanksInView().begin(), 223);
    ScrollToEnd();
    EXPECT_EQ(*RanksInView().rbegin(), 253);
    EXPECT_TRUE(Sees("ZIMBABWE"));

    Tap("UiTopChart/btnBack");
    PressPlay();
    EXPECT_FALSE(IsScreenShown("UiMainLobby"));
    EXPECT_FALSE(IsScreenShown("UiTopChart"));
}

TEST_F(ChartsTest, ARestartOnANewDayBringsANewChart) {
    options.now = {2025, 1, 25, 12};
    InSeparateRun([&] {
        StartInLobby(12);
        // Rank 5's own score puts the player in that place. It fits an int on this date, when even
        // the top is 736,758.
        ProfileHelper::SetOverallScore(static_cast<int>(Global::CalculateRankScore(5)));
        Tap("btnLeaderboard");
        Wait(0.1);
        EXPECT_EQ(NamesInView().at(5), "YOU");
        for (int i = 0; i < 3; ++i) Game().Drag({270, 500}, {270, 900}, 0.1);
        Wait(2);
        EXPECT_EQ(NamesInView().begin()->first, 1);
        for (const char* place : {"place1", "place2", "place3"})
            EXPECT_NE(TextOf(fmt::format("{}/nameRankText", place)), "YOU") << place;
        EXPECT_EQ(TextOf("place1/scoreText"), "736,758");
    });

    // The new day comes with a new run, since a run keeps the charts it began with.
    options.now = options.now.AddDays(1);
    Start();
    ClearPopupsUntil();
    Tap("btnLeaderboard");
    std::string top = TextOf("place1/scoreText");
    std::erase(top, ',');
    EXPECT_EQ(Global::Seed(), 367);
    EXPECT_EQ(std::stoll(top), Global::CalculateRankScore(1));
    EXPECT_NE(top, "736758");
}

TEST_F(ChartsTest, TheCountryRowsStartNearThePlayersCountry) {
    StartInLobby(12);
    // The player's country stands at the rank after its index: the first row, the sixteenth, the last.
    for (const auto& [country, first] : Table{{0, 1}, {14, 1}, {100, 86}, {252, 223}}) {
        ProfileHelper::SetPlayerCountry(static_cast<int>(country));
        Tap("btnLeaderboard");
        Tap("btnTabCountry");
        Wait(0.1);
        // The list begins 15 ranks above the player's but stays between 1 and 223: country 100 has
        // rank 101 and starts at 86, 14 would start at 0 and gets 1, 252 would start at 238 and
        // gets 223.
        EXPECT_EQ(*RanksInView().begin(), first) << country;
        // Exactly one row may be marked; a reused row that kept its colour would add another rank.
        EXPECT_EQ(HighlightedOnTheWayDown(), std::set{static_cast<int>(country) + 1}) << country;
        Tap("UiTopChart/btnBack");
    }
}

TEST_F(ChartsTest, TheTimeRankingScrollsToThePlayer) {
    StartInLobby(12);
    auto& list = AddChild<EndgameTopList>(LayerRoot(ScreenLayer::Popups), "list");
    for (int i = 0; i < 8; ++i) {
        list.Init();
        Wait(1.1);
        const int place = Statistic::GetField(Statistic::player_time_rank);
        EXPECT_TRUE(place >= 4 && place <= 9) << place;
        // The value falls as the place gets lower down the list: place 5 gives 3 / 6 = 0.5, and
        // places 8 and 9 both give 0, the end of the list.
        EXPECT_NEAR(list.object.GetInChildren<RecycledList>()->Value(), Clamp01((8 - place) / 6.0f), 1e-4);
        EXPECT_TRUE(RanksInView().contains(place));
    }
}

TEST_F(ChartsTest, OnlySaveKeepsANameAndAFlag) {
    InSeparateRun([&] {
        ProfileHelper::SetPlayerCountry(40);
        StartInLobby(12);
        // Neither a picker that was never opened nor one whose choice was dropped may change the flag.
        Tap("ProfileLobby");
        Tap("btnSave");
        Tap("ProfileLobby");
        Tap("btnFlag");
        Tap("Albania");
        Tap("PopupFlagSelection/btnClose");
        // Going back drops the flag picked above, and the save on the next visit must not bring it
        // back.
        Tap("UiProfile/btnBack");
        Tap("ProfileLobby");
        Tap("btnSave");
        EXPECT_EQ(ProfileHelper::GetPlayerCountry(), 40);

        Tap("ProfileLobby");
        Tap("UiProfile/btnEditName");
        Shot("profile_name_selected");
        Game().Type("YOUNG Ida");
        Tap("btnFlag");
        Wait(1);
        const int objects = ObjectCount();
        ScrollToEnd();
        // One new object for each of the 253 flags would already pass this limit, so the picker
        // has to reuse its rows while it scrolls.
        EXPECT_LT(ObjectCount(), objects + 60);
        Tap("Zimbabwe");
        // Closing the picker keeps the choice for the open profile; btnSave is what stores it.
        Tap("PopupFlagSelection/btnClose");
        Tap("btnSave");
        EXPECT_EQ(TextOf("txtPlayerName"), "YOUNG Ida");
    });
    Start();
    ClearPopupsUntil();
    Tap("ProfileLobby");
    Wait(1);
    EXPECT_EQ(TextOf("UiProfile/txtCountry"), "Zimbabwe");
    EXPECT_EQ(TextOf("txtPlayerName"), "YOUNG Ida");
}

} // namespace
} // namespace game
