/*
 * Keeps the player's place in the seven-day login reward and works out what can be claimed. The
 * packs are loaded once from a table, while the saved record holds the next day to claim and the
 * time it opens. SetReceiveDailyReward moves both on after a claim. The state is not stored but
 * derived from the record, the clock and the date of the last doubling.
 */
#include "progression/login_reward/login_data.h"

#include "core/rewards/enum_uti.h"
#include "core/save/mirrored_values.h"
#include "core/save/saved_values.h"
#include "progression/rewards/gift_table.h"

namespace game::login {
namespace {

constexpr const char* kRecordKey = "DATA_DAILY_REWARD";
constexpr const char* kLastDoubleKey = "DAILY_REWARD_X2";
constexpr const char* kMultiplierKey = "DailyMul";
constexpr int kDays = DailyRewardContent::kDays;

DateTime UtcToday() {
    return Clock::UtcNow().Date();
}

DailyRewardContent LoadContent() {
    const Json days = Json::Load("tables/login_reward.json")["days"];
    // PackOf looks up days 1 to 7, so a shorter table would make it throw.
    if (days.Size() != kDays) days.Fail("expected seven packs");
    constexpr GiftKinds kKinds = kPlainGifts | GiftKinds{TypeGift::TOKEN, TypeGift::SEMI_TOKEN};
    return {ReadRewardPacks(days, {.kinds = kKinds, .maxGifts = 3})};
}

} // namespace

const DailyRewardContent& PlayerDataManager::DailyRewardContent() {
    static const game::DailyRewardContent content = LoadContent();
    return content;
}

DailyRewardData PlayerDataManager::GetDailyRewardData() {
    const Json record = Json::ParseRecord(GetMirroredText(kRecordKey), kRecordKey);
    // When the fields are missing this gives day 1 and an opening time of 0, which is long past.
    DailyRewardData data{std::clamp(record["DayIndex"].IntOr(1), 1, kDays), record["NextDay"].Int64Or(0)};
    // Set to the next midnight. A clock put back by a day leaves it a day further, and it stays, so that no
    // claim is gained; one further ahead still (the clock was far ahead, then put right) counts as the
    // midnight after next, or the reward would wait until the clock caught up.
    const int64_t latest = MorrelHelper::ToUnixTimestampNormal(UtcToday().AddDays(2));
    if (data.NextDay > latest) {
        data.NextDay = latest;
        SaveDailyRewardData(data);
    }
    return data;
}

void PlayerDataManager::SaveDailyRewardData(const DailyRewardData& data) {
    Json record = Json::Object();
    // NextDayString is written but not read back here; NextDay alone decides.
    record.Set("DayIndex", data.DayIndex)
        .Set("NextDay", data.NextDay)
        .Set("NextDayString", MorrelHelper::ParseUnixTimestampNormal(data.NextDay).ToString());
    SetMirroredText(kRecordKey, record.Dump());
}

DailyRewardState PlayerDataManager::GetDailyRewardState() {
    const DailyRewardData data = GetDailyRewardData();
    if (MorrelHelper::ToUnixTimestampNormal(Clock::UtcNow()) >= data.NextDay)
        return DailyRewardState::Available;
    // DayIndex has already moved on, so the day just claimed is one less: after day 3 it is 4.
    // After day 7 it is 1, and CanDouble refuses the resulting 0.
    return CanDouble(data.DayIndex - 1) ? DailyRewardState::AvailableX2 : DailyRewardState::Early;
}

void PlayerDataManager::SetReceiveDailyReward() {
    // Day 3 gives 3 % 7 + 1 = 4, and day 7 gives 7 % 7 + 1 = 1.
    SaveDailyRewardData({.DayIndex = GetDailyRewardData().DayIndex % kDays + 1,
                         .NextDay = MorrelHelper::ToUnixTimestampNormal(UtcToday().AddDays(1))});
}

void PlayerDataManager::RenewTimeDailyReward() {
    // Keeps the day and sets an opening time that is already past.
    SaveDailyRewardData({.DayIndex = GetDailyRewardData().DayIndex,
                         .NextDay = MorrelHelper::ToUnixTimestampNormal(UtcToday().AddDays(-1))});
}

void PlayerDataManager::ClearDailyRewardData() {
    SetMirroredText(kRecordKey, "");
    Preferences::DeleteKey(kRecordKey);
}

bool PlayerDataManager::IsFirstDayDailyReward() {
    return Preferences::GetString(kRecordKey).empty();
}

void PlayerDataManager::UpdateLastX2Day(DateTime utcDay) {
    SetSavedDate(kLastDoubleKey, utcDay);
}

DateTime PlayerDataManager::GetLastX2Day() {
    // Yesterday compares as earlier than today, so a player with no doubling on record passes the
    // date check in CanDouble.
    return GetSavedPastDate(kLastDoubleKey, UtcToday()).value_or(UtcToday().AddDays(-1));
}

bool PlayerDataManager::CanDouble(int day) {
    // The range check comes first because PackOf(0) would throw. It also leaves out the last day,
    // so day 7 cannot be doubled.
    return day >= 1 && day < kDays && GetLastX2Day() < UtcToday() &&
           EnumUti::IsDoublable(DailyRewardContent().PackOf(day));
}

float PlayerDataManager::GetAmountMultiplier() {
    return Preferences::GetFloat(kMultiplierKey, 1);
}

void PlayerDataManager::SetAmountMultiplier(float mul) {
    Preferences::SetFloat(kMultiplierKey, mul);
}

} // namespace game::login
