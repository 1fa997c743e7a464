#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/flow/game_enums.h"
#include "core/rewards/reward_types.h"
#include "core/scene/singleton.h"
#include "engine/scene/event.h"

namespace game {

struct DataChest;
struct DataDailyReward;
struct DataLevel;
struct DataLevelReward;
struct DataLuckyWheel;
struct DataRewardEndGame;
class DataRewardLeaderBoard;
struct DataScrewSpecial;
struct DataShowSpecialLevel;
struct DataTexture;
struct DataWeeklyQuest;
struct DataWinStreakReward;
struct FlagData;
struct ScrewData;
struct SkinData;
class Stats;
enum class TypeScrew;

/// A currency that is paid out day by day.
struct DailyExtraData {
    /// For each day.
    int amount = 0;
    int received = 0;
    int total = 0;
    /// When the payments end; nothing when none were granted.
    std::optional<DateTime> time;
};

/// Most of the player's small saved values, and the tables that many screens read. The operations are static
/// and need no scene. Dates are local unless it says otherwise, and one that cannot be read counts as unset.
class PlayerDataManager : public Singleton<PlayerDataManager> {
public:
    /// A currency has changed.
    Event<TypeItem> actionUITop;

    // Tables, each read from the content on first use. The feature that owns a table defines its function.

    static const game::DataTexture& DataTexture();
    static const game::DataRewardEndGame& DataRewardEndGame();
    static const game::DataLuckyWheel& DataLuckyWheel();
    static const game::DataRewardLeaderBoard& DataRewardLeaderBoard();
    static const game::DataChest& DataChest();
    static const game::ScrewData& ScrewData();
    static const game::SkinData& BarData();
    static const game::FlagData& FlagData();
    static const game::DataScrewSpecial& DataScrewSpecial();
    static const game::DataLevelReward& dataLevelReward();
    static const game::DataDailyReward& dataDailyReward();
    static const game::DataWeeklyQuest& dataWeeklyQuest();
    static const game::DataWinStreakReward& dataWinStreakReward();
    static const game::DataShowSpecialLevel& DataShowSpecialLevel();

    // The level record and the character's stats.

    static DataLevel GetDataLevel();
    static void SetDataLevel(const DataLevel& dataLevel);
    static int GetMaxLevelReached();
    static Stats GetStats();
    static void SetStats(const Stats& stats);

    // Currencies. Features change them through Profile.

    static int GetGold();
    static void SetGold(int count);
    static int GetToken();
    static void SetToken(int count);
    /// Semi tokens.
    static int GetKey();
    static void SetKey(int count);

    // Skins.

    /// Skin 0 of every slot is owned from the start.
    static bool GetUnlockSkin(TypeEquipment type, int id);
    static void SetUnlockSkin(TypeEquipment type, int id);
    /// The skins that are not owned yet, in order.
    static std::vector<int> GetAvailableSkin(TypeEquipment type);
    static int GetIdEquip(TypeEquipment type);
    static void SetIdEquipSkin(TypeEquipment type, int id);
    static int GetNumberWatchVideoSkin(TypeEquipment type, int id);
    static void SetNumberWatchVideoSkin(TypeEquipment type, int id, int number);
    static bool GetBonus(const std::string& bonusId);
    static void SetBonus(const std::string& bonusId);
    static int GetBackground();
    static void SetBackground(int index);

    // The end-of-level reward and the lucky wheel.

    static int GetCurrentIndexRewardEndGame();
    static void SetCurrentIndexRewardEndGame(int index);
    static int GetProcessReceiveRewardEndGame();
    static void SetProcessReceiveRewardEndGame(int number);
    /// Spins for a video that are left today.
    static int GetNumberWatchDailyVideo();
    static void SetNumberWatchDailyVideo(int number);
    static bool GetFreeSpin();
    static void SetFreeSpin(bool isFree);
    /// Spins that count toward the wheel's milestones.
    static int GetNumberWatchVideoSpin();
    static void SetNumberWatchVideoSpin(int count);
    static DateTime GetTimeLoginSpinFreeWheel();
    static void SetTimeLoginSpinFreeWheel(DateTime time);
    static DateTime GetTimeLoginSpinVideo();
    static void SetTimeLoginSpinVideo(DateTime time);

    // Settings.

    static bool GetSoundSetting();
    static void SetSoundSetting(bool isOn);
    static bool GetMusicSetting();
    static void SetMusicSetting(bool isOn);
    static bool GetVibrateSetting();
    static void SetVibrateSetting(bool isOn);

    // Counters and progress.

    static int GetNumberPlay();
    static void SetNumberPlay(int num);
    /// How often the game has been started.
    static int GetPlayTimes();
    static void SetPlayTimes(int time);
    static DateTime GetTimeLogin();
    static void SetTimeLogin(DateTime time);
    static int GetDaysPlaying();
    static void SetDaysPlaying(int days);
    /// Attempts at the mode's current level.
    static int GetNumberPlayLevel(GameMode mode);
    static void SetNumberPlayLevel(int number, GameMode mode);
    /// Campaign wins in a row.
    static int GetStreakPlayerPlayGame();
    static void SetStreakPlayerPlayGame(int streak);
    static bool IsFirstRace();
    static void SetFirstRace(bool isFirst);
    static int GetLevelCompleteRace();
    static void SetLevelCompleteRace(int level);
    static bool IsFirstDailyChallenge();
    static void SetFirstDailyChallenge(bool isFirst);
    static int GetLevelCompleteChallenge();
    static void SetLevelCompleteChallenge(int level);
    static int GetNumberShowInter();
    static void SetNumberShowInter(int number);
    static bool IsShowLevelSpecial();
    static void SetShowLevelSpecial(bool isShow);
    static bool HasLevelSpecial();
    /// The displayed level at which the next special level is offered.
    static int GetLevelSpecial();
    static void SetLevelSpecial(int level);
    /// The level at which a new kind of screw is to be introduced.
    static int GetLevelShowNewFeature();
    static void SetLevelShowNewFeature(int level);
    static TypeScrew GetTypeShowFeature();
    static void SetTypeShowFeature(TypeScrew typeScrew);

    // Periods that run until a date. One that was never granted ended yesterday.

    static DateTime GetExpireNoAdsDate();
    static void SetExpireNoAdsDate(DateTime time);
    static bool IsNoAds();
    static void SetNoAds();
    static DateTime GetExpireVipPackDate(IdPack pack);
    static void SetExpireVipPackDate(IdPack pack, DateTime time);
    static bool IsVipUser();
    static DateTime GetExpireTimeBonusDate();
    static void SetExpireTimeBonusDate(DateTime time);
    static bool IsTimeBonus();
    static DateTime GetTimeBonusHard();
    static void SetTimeBonusHard(DateTime time);
    static int GetLevelBonusHard();
    static void SetLevelBonusHard(int level);
    /// The end of unlimited lives.
    static DateTime GetEndTimeImortal();
    /// Also gives a life to a player who has none.
    static void SetEndTimeImmortal(DateTime time);
    static bool IsImmortalTime();

    // Sales and suggestions.

    static DateTime GetTimeFirstLoseToday();
    static void SetTimeFirstLoseToday(DateTime time);
    static bool IsFirstTimeLoseToday();
    /// How long the lose screen's sale lasts from the day's first loss.
    static constexpr int kLoseSaleMinutes = 120;
    /// The end of the lose screen's sale, never more than `kLoseSaleMinutes` ahead.
    static DateTime GetTimeSale();
    static void SetTimeSale(DateTime time);
    static bool IsTimeSale();
    static bool GetPurchaseLoseInDay();
    static void SetPurchaseLoseInDay(bool isPurchase);
    /// The end of the Halloween sale.
    static DateTime GetTimeHalloween();
    static void SetTimeHalloween(DateTime time);
    static bool IsTimeHalloween();
    /// When its popup may open again.
    static DateTime GetTimeShowHalloween();
    static void SetTimeShowHalloween();
    static bool IsTimeShowHalloween();
    /// When the combo dash may be suggested again, in UTC.
    static DateTime GetTimeSuggestComboDash();
    static void SetTimeSuggestComboDash(DateTime time);
    static bool IsShowComboDashToday();

    // Purchases.

    static bool GetBuyStarterPack();
    static void SetBuyStarterPack(bool isBuy);
    static bool GetBuyPack(IdPack pack);
    static void SetBuyPack(IdPack pack);
    static bool GetPlayerPurchaseIap();
    static void SetPlayerPurchaseIap(bool isPurchase);
    static bool IsFirstPurchase();
    static void SetFirstPurchase();
    static DailyExtraData GetDailyExtraData();
    static void SetDailyExtraData(const DailyExtraData& data);
    static DailyExtraData GetDailyExtraSemiData();
    static void SetDailyExtraSemiData(const DailyExtraData& data);
};

} // namespace game
