#include <gtest/gtest.h>

#include "core/config/constants.h"
#include "core/player/player_data_manager.h"
#include "economy/city/city_map_table.h"
#include "progression/battle_pass/battle_pass_data.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/calendar/calendar_data.h"
#include "progression/combo_dash/liveops_challenge_data.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/level_reward/data_level_reward.h"
#include "progression/login_reward/login_data.h"
#include "progression/weekly_quest/data_weekly_quest.h"
#include "progression/win_streak/win_streak_helper.h"
#include "progression/win_streak/win_streak_tables.h"

namespace game {
namespace {

/// In gold. Tokens and unlimited lives are not counted, and boosters only when `boosters` is set.
double Worth(const DataElementGift& gift, bool boosters = true) {
    if (boosters && gift.type == TypeGift::ADD_HOLE_BROX) return gift.amount * Constants::COIN_BUY_ADD_HOLE();
    if (boosters && gift.type == TypeGift::ADD_BLOCK_BROX)
        return gift.amount * Constants::COIN_BUY_ADD_BLOCK();
    if (boosters && gift.type == TypeGift::BREAK_OFF_BROX) return gift.amount * Constants::COIN_BUY_BREAK();
    return gift.type == TypeGift::GOLD ? gift.amount : 0;
}

double Worth(const InfoPackage& pack, bool boosters = true) {
    double sum = 0;
    for (const DataElementGift& gift : pack.listRewardPack) sum += Worth(gift, boosters);
    return sum;
}

constexpr double kCampaignWins = 10;
constexpr double kHardWins = 2;
constexpr double kStages = kCampaignWins + 3 + 1;

/// What a day pays the player of docs/rewards.md, who wins and claims everything but watches no video.
double PerDay(bool boosters) {
    using Player = PlayerDataManager;
    const auto worth = [=](const auto& pack) { return Worth(pack, boosters); };
    double perDay = kCampaignWins * Constants::GOLD_WIN + Constants::GOLD_WIN_DAILY +
                    2 * worth(Player::dataDailyReward().freeReward);
    for (const InfoPackage& pack : Player::dataLevelReward().loopRewards)
        perDay += kHardWins * worth(pack) / Player::dataLevelReward().maxLoopRewardAmount();
    for (const InfoPackage& pack : LiveopsChallengeData::Get().Prizes) perDay += worth(pack);
    for (const auto& [length, pack] : Player::dataWinStreakReward().streakRewards)
        perDay += worth(pack) / (WinStreakHelper::DAYS_ON + WinStreakHelper::DAYS_OFF);
    for (const InfoPackage& pack : login::PlayerDataManager::DailyRewardContent().ListDataRewards)
        perDay += worth(pack) / 7;
    for (const auto& [index, quest] : Player::dataWeeklyQuest().quests) perDay += worth(quest.reward) / 7;
    for (const ItemMilestoneData& milestone : BattlePassData::Get().Datas)
        perDay += worth(milestone.FreeReward) / BattlePassHelper::SEASON_SPAN;
    for (const auto& milestone : CalendarData::Get().ListDataRewrds) perDay += worth(GiftOf(milestone)) / 30;
    return perDay;
}

TEST(RewardBalance, FiveStagesEarnAboutOneBoosterOrRevive) {
    const double perDay = PerDay(true);
    const double meanPrice =
        (Constants::COIN_BUY_ADD_HOLE() + Constants::COIN_BUY_ADD_BLOCK() + Constants::COIN_BUY_BREAK() +
         Constants::COIN_REVIVE_HOLE() + Constants::COIN_REVIVE_SPECIAL_SCREW()) /
        5.0;
    EXPECT_NEAR(5 * perDay / kStages / meanPrice, 1, 0.25) << perDay << " gold a day";
}

// Its first plot is the tutorial's, which costs nothing. The rest takes a few days of the gold alone, since
// boosters cannot pay for buildings.
TEST(RewardBalance, TheFirstTownTakesAFewDaysOfGold) {
    const CityBuilderMap& first = CityMapTable::Maps().front();
    const double days = (first.TotalCost() - first.plots.front().cost) / PerDay(false);
    EXPECT_GE(days, 1.5) << PerDay(false) << " gold a day";
    EXPECT_LE(days, 3.5) << PerDay(false) << " gold a day";
}

} // namespace
} // namespace game
