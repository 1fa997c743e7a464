/*
 * Keeps the player's dated periods, purchase flags and daily payment plans in saved values. A
 * period is stored as the date on which it ends or a wait is over, and the matching query compares
 * that date with the clock at the moment of the call, so nothing has to run when a period ends. A
 * getter that finds no saved date supplies a default, which decides how a new player is treated.
 * Getters and setters are tied together by their key strings alone, so a key has to change in both
 * at once, and players' stored values stay under the old one.
 */
#include "core/config/constants.h"
#include "core/player/player_data_manager.h"
#include "core/save/mirrored_values.h"
#include "core/save/saved_values.h"
#include "core/util/helper.h"
#include "economy/lives/lives_helper.h"

namespace game {
namespace {

// Serves as the default for a missing end date: it lies before now, so a test for "later than now"
// is false.
DateTime Yesterday() {
    return Clock::Now().AddDays(-1);
}

// Tries three sources in order: the mirrored text, the date saved under the same key, then
// yesterday, which means that no period is running.
DateTime GetMirroredEnd(const char* key) {
    if (const auto end = DateTime::ParseRecord(GetMirroredText(key), key)) return *end;
    // An unreadable entry of the backup must not end a period that was paid for.
    return GetSavedDate(key).value_or(Yesterday());
}

// Declared ahead because GetInstalments writes a corrected record back.
void SetInstalments(const char* key, const DailyExtraData& data);

// Reading can also write: an end date that lies too far ahead is replaced in the save before the
// data is returned. A caller must not take this for a pure lookup.
DailyExtraData GetInstalments(const char* key) {
    const Json json = GetSavedRecord(key);
    LogDebug("{}: {}", key, json.Dump());
    const auto count = [&](std::string_view member) { return SavedMemberInt(json, key, member, 0); };
    DailyExtraData data{count("amount"), count("received"), count("total"), DateOf(json["time"])};
    // The payments end as many days after they began as there are payments. An end further ahead (the clock
    // was ahead, then put right) counts from today, or every payment would wait until the clock caught up.
    if (data.time && data.amount > 0) {
        // With a total of 70 paid out 10 at a time there are 7 payments, so the end may be at most
        // 7 days from today. The amount was tested above, so the division cannot be by zero, and
        // the clamp keeps a damaged record from giving a negative or enormous number of days.
        const DateTime latest = Clock::Today().AddDays(std::clamp(data.total / data.amount, 0, 3650));
        if (*data.time > latest) {
            data.time = latest;
            // Saved at once so that the new end stays fixed. If it were corrected in memory alone,
            // tomorrow's read would count from tomorrow, and the end would keep moving ahead with
            // the clock.
            SetInstalments(key, data);
        }
    }
    return data;
}

// The member names have to match those GetInstalments reads, since a count it cannot find becomes
// 0.
void SetInstalments(const char* key, const DailyExtraData& data) {
    SetSavedRecord(key, Json::Object()
                            .Set("amount", data.amount)
                            .Set("received", data.received)
                            .Set("total", data.total)
                            .Set("time", data.time ? data.time->ToString() : ""));
}

} // namespace

DateTime PlayerDataManager::GetExpireNoAdsDate() {
    return GetMirroredEnd("ExpireAD");
}

// The text must stay in a form that DateTime::ParseRecord accepts, or GetMirroredEnd passes over
// it for the separately saved date.
void PlayerDataManager::SetExpireNoAdsDate(DateTime time) {
    SetMirroredText("ExpireAD", time.ToString());
}

bool PlayerDataManager::IsNoAds() {
    return GetExpireNoAdsDate() > Clock::Now();
}

// This flag is separate from the ExpireAD date; IsNoAds looks at the date alone.
void PlayerDataManager::SetNoAds() {
    Preferences::SetInt("NoAds", 1);
}

// The enumerator's name is part of the key, so each pack has its own end date, and renaming an
// enumerator would lose touch with the dates already saved.
DateTime PlayerDataManager::GetExpireVipPackDate(IdPack pack) {
    return GetSavedDate("ExpireVip" + EnumName(pack)).value_or(Yesterday());
}

void PlayerDataManager::SetExpireVipPackDate(IdPack pack, DateTime time) {
    SetSavedDate("ExpireVip" + EnumName(pack), time);
}

// The three packs run independently and one that is still running is enough. A further VIP pack
// has to be added here to count.
bool PlayerDataManager::IsVipUser() {
    const auto runs = [](IdPack pack) { return GetExpireVipPackDate(pack) > Clock::Now(); };
    return runs(IdPack::VIP_3) || runs(IdPack::VIP_7) || runs(IdPack::VIP_30);
}

DateTime PlayerDataManager::GetExpireTimeBonusDate() {
    return GetSavedDate("ExpireTimeBonus").value_or(Yesterday());
}

void PlayerDataManager::SetExpireTimeBonusDate(DateTime time) {
    SetSavedDate("ExpireTimeBonus", time);
}

bool PlayerDataManager::IsTimeBonus() {
    return GetExpireTimeBonusDate() > Clock::Now();
}

DateTime PlayerDataManager::GetTimeBonusHard() {
    return GetSavedDate("SetTimeBonusHard").value_or(Yesterday());
}

void PlayerDataManager::SetTimeBonusHard(DateTime time) {
    SetSavedDate("SetTimeBonusHard", time);
}

int PlayerDataManager::GetLevelBonusHard() {
    return Preferences::GetInt("LevelHardBonus", 1);
}

void PlayerDataManager::SetLevelBonusHard(int level) {
    Preferences::SetInt("LevelHardBonus", level);
}

DateTime PlayerDataManager::GetEndTimeImortal() {
    return GetMirroredEnd("TimeImmortal");
}

void PlayerDataManager::SetEndTimeImmortal(DateTime time) {
    // A player with no lives left gets one before the period is stored; a positive count is left
    // as it is.
    if (LivesHelper::Lives() <= 0) LivesHelper::SetLives(1);
    SetMirroredText("TimeImmortal", time.ToString());
}

bool PlayerDataManager::IsImmortalTime() {
    return GetEndTimeImortal() > Clock::Now();
}

DateTime PlayerDataManager::GetTimeFirstLoseToday() {
    return GetSavedPastDate("TimeFirstLose", Clock::Now()).value_or(Yesterday());
}

void PlayerDataManager::SetTimeFirstLoseToday(DateTime time) {
    SetSavedDate("TimeFirstLose", time);
}

// With no usable loss date the check receives yesterday, so a player who has not lost yet is
// judged by a date before today.
bool PlayerDataManager::IsFirstTimeLoseToday() {
    return Helper::CheckNewDay(GetTimeFirstLoseToday());
}

DateTime PlayerDataManager::GetTimeSale() {
    // One further ahead was written while the clock was ahead, and would show a sale for as long.
    const TimeSpan longest = TimeSpan::FromMinutes(kLoseSaleMinutes);
    return GetSavedWaitEnd("TimeSaleLose", Clock::Now(), longest).value_or(Yesterday());
}

void PlayerDataManager::SetTimeSale(DateTime time) {
    SetSavedDate("TimeSaleLose", time);
}

// The comparison is strict, so at the exact end time the sale is already over.
bool PlayerDataManager::IsTimeSale() {
    return GetTimeSale() > Clock::Now();
}

bool PlayerDataManager::GetPurchaseLoseInDay() {
    return Preferences::GetInt("LosePurchase") == 1;
}

// The bool is stored as 1 or 0, and the getter takes nothing but 1 for a yes.
void PlayerDataManager::SetPurchaseLoseInDay(bool isPurchase) {
    Preferences::SetInt("LosePurchase", isPurchase);
}

// The default here is a fixed date instead of yesterday: without a saved end, IsTimeHalloween
// holds whenever the clock is before 1 November 2023.
DateTime PlayerDataManager::GetTimeHalloween() {
    return GetSavedDate("TimeSaleHalloween").value_or(DateTime(2023, 11, 1));
}

void PlayerDataManager::SetTimeHalloween(DateTime time) {
    SetSavedDate("TimeSaleHalloween", time);
}

bool PlayerDataManager::IsTimeHalloween() {
    return GetTimeHalloween() > Clock::Now();
}

DateTime PlayerDataManager::GetTimeShowHalloween() {
    // The bound uses the same constant as SetTimeShowHalloween, so a wait that was just started
    // fits within it. Changing one without the other could cut off genuine waits.
    const TimeSpan longest = TimeSpan::FromMinutes(Constants::CAPPING_TIME_SHOW_PACK());
    return GetSavedWaitEnd("BreakSaleHalloween", Clock::Now(), longest).value_or(Clock::Now());
}

// Starts the wait until the next showing. If the constant were 10, a call at 12:00 would make
// IsTimeShowHalloween false until 12:10.
void PlayerDataManager::SetTimeShowHalloween() {
    SetSavedDate("BreakSaleHalloween", Clock::Now().AddMinutes(Constants::CAPPING_TIME_SHOW_PACK()));
}

bool PlayerDataManager::IsTimeShowHalloween() {
    const DateTime earliest = GetTimeShowHalloween(); // before the clock is read: its default is now
    return earliest <= Clock::Now();
}

DateTime PlayerDataManager::GetTimeSuggestComboDash() {
    // Set to the next midnight.
    return GetSavedWaitEnd("TimeNextComboDash", Clock::UtcNow(), TimeSpan::FromDays(1))
        .value_or(Clock::UtcNow());
}

// The time has to be in UTC, because the getter and IsShowComboDashToday measure it against
// Clock::UtcNow.
void PlayerDataManager::SetTimeSuggestComboDash(DateTime time) {
    SetSavedDate("TimeNextComboDash", time);
}

bool PlayerDataManager::IsShowComboDashToday() {
    // Read before the clock on the next line, since the default is the current time: taken
    // afterwards, it could be later than the moment it is compared with, and the answer would be
    // false.
    const DateTime earliest = GetTimeSuggestComboDash();
    return earliest <= Clock::UtcNow();
}

bool PlayerDataManager::GetBuyStarterPack() {
    return Preferences::GetInt("StarterPck") == 1;
}

void PlayerDataManager::SetBuyStarterPack(bool isBuy) {
    Preferences::SetInt("StarterPck", isBuy);
}

bool PlayerDataManager::GetBuyPack(IdPack pack) {
    return Preferences::GetInt("PackIAP" + EnumName(pack)) == 1;
}

void PlayerDataManager::SetBuyPack(IdPack pack) {
    Preferences::SetInt("PackIAP" + EnumName(pack), 1);
}

bool PlayerDataManager::GetPlayerPurchaseIap() {
    return Preferences::GetInt("Purchase") == 1;
}

void PlayerDataManager::SetPlayerPurchaseIap(bool isPurchase) {
    Preferences::SetInt("Purchase", isPurchase);
}

// The sense is inverted: true as long as nothing is stored, and false once SetFirstPurchase has
// written its 1.
bool PlayerDataManager::IsFirstPurchase() {
    return GetMirroredInt("FirstPurchase", 0) == 0;
}

void PlayerDataManager::SetFirstPurchase() {
    SetMirroredInt("FirstPurchase", 1);
}

DailyExtraData PlayerDataManager::GetDailyExtraData() {
    return GetInstalments("DailyExtra");
}

void PlayerDataManager::SetDailyExtraData(const DailyExtraData& data) {
    SetInstalments("DailyExtra", data);
}

// Has a key of its own, so this plan and the DailyExtra one advance separately while sharing the
// same correction of the end date.
DailyExtraData PlayerDataManager::GetDailyExtraSemiData() {
    return GetInstalments("DailyExtraSemi");
}

void PlayerDataManager::SetDailyExtraSemiData(const DailyExtraData& data) {
    SetInstalments("DailyExtraSemi", data);
}

} // namespace game
