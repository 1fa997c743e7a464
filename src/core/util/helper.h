#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace engine {
class Object;
}

namespace game {

/// Texts of times, the count of days, and names that several features share.
class Helper {
public:
    /// "05:07", or "05m 07s" with `isSpaceSpecial`.
    static std::string FormatTime(int minute, int second, bool isSpaceSpecial);
    /// "01:05:07", or "01h 05m 07s".
    static std::string FormatTime(int hour, int minute, int second, bool isSpaceSpecial);
    /// "305", or "3d 05h".
    static std::string FormatTimeDayHour(int day, int hour, bool isSpaceSpecial);
    /// "01:05", or "01h 05m".
    static std::string FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial);
    /// "01h 02m 05s", "02m 05s" or "07s".
    static std::string GetTimeString(int seconds);
    /// "2d", "1d 3h", "3h 0m", "4m 5s" or "7s".
    static std::string GetTimeString(TimeSpan span);

    /// Whether today, in local time, is a later day than the date's. An empty or unreadable text counts as
    /// one. There is only the device's clock, so `isUnbiasedTime` changes nothing.
    static bool CheckNewDay(std::string_view storedDate, bool isUnbiasedTime = false);
    static bool CheckNewDay(DateTime date);
    /// Counts today if it is new, and returns on how many days the game was played.
    static int GetDaysPlaying();
    static int GetDisplayLevel();

    static bool IsOnEventSale();
    /// As IsOnEventSale, and remembers when the sale was first seen.
    static bool GetStartEvent();
    static DateTime GetStartEventTime();
    static int GetDaysEvent();

    static int GetRandomGoldReward();
    static void SetLayerRecursively(Object& root, int layer);

    // Keys of preferences.
    static constexpr const char* DataLevel = "DataLevel";
    static constexpr const char* DataMaxLevelReached = "DataMaxLevelReached";
    static constexpr const char* Stats = "Stats";
    static constexpr const char* DataTypeSkin = "DataTypeSkin";
    static constexpr const char* DataEquipSkin = "DataEquipSkin";
    static constexpr const char* DataNumberWatchVideo = "DataNumberWatchVideo";
    static constexpr const char* GOLD = "GOLD";
    static constexpr const char* TOKEN = "TOKEN";
    static constexpr const char* KEY = "KEY";
    static constexpr const char* CurrentRewardEndGame = "CurrentRewardEndGame";
    static constexpr const char* ProcessReceiveEndGame = "ProcessReceiveEndGame";
    static constexpr const char* SoundSetting = "SoundSetting";
    static constexpr const char* MusicSetting = "MusicSetting";
    static constexpr const char* DataTypeHat = "DataTypeHat";
    static constexpr const char* DataTypePet = "DataTypePet";
    static constexpr const char* DataEquipHat = "DataEquipHat";
    static constexpr const char* DataEquipPet = "DataEquipPet";
    static constexpr const char* DragonTextureIndexes = "DragonTextureIndexes";
    static constexpr const char* CyclopsTextureIndexes = "CyclopsTextureIndexes";

    // Placements of rewarded videos.
    static constexpr const char* video_shop_skin = "video_shop_skin";
    static constexpr const char* video_reward_end_game = "video_reward_end_game";
    static constexpr const char* video_reward_lucky_wheel = "video_reward_lucky_wheel";
    static constexpr const char* video_daily_reward = "video_daily_reward";
    static constexpr const char* video_reward_daily_reward = "video_reward_daily_reward";
    static constexpr const char* video_shop_pet = "video_shop_pet";
    static constexpr const char* video_shop_hat = "video_shop_hat";
    static constexpr const char* video_reward_chest_key = "video_reward_chest_key";
    static constexpr const char* video_reward_revive = "video_reward_revive";
    static constexpr const char* video_reward_retry = "video_reward_retry";
    static constexpr const char* video_reward_x3_gold_end_game = "video_x3_gold_end_game";
    static constexpr const char* video_reward_choose_role = "video_reward_choose_role";
    static constexpr const char* video_reward_gift_box = "video_reward_gift_box";
    static constexpr const char* video_reward_upgrade = "video_reward_upgrade_{0}";
    static constexpr const char* video_remove_pin = "video_remove_pin";
    static constexpr const char* video_remove_ad = "video_remove_ad";

    // Names of screens.
    static constexpr const char* Path_Lucky_Wheel = "UI/LuckyWheel";
    static constexpr const char* Path_Shop_Skin = "UI/ShopCharacter";

    // The puzzle's timings in seconds, and the widths of its blocks in world units.
    static constexpr float TimeMoveScrewToHole = 0.7f;
    static constexpr float TimeBlockOutScreen = 0.5f;
    static constexpr float TimeAnimBlock = 0.4f;
    static constexpr float SizeBlock2 = 0.55f;
    static constexpr float SizeBlock3 = 0.81f;
    static constexpr float SizeBlock4 = 1.03f;
    static constexpr int numberHoleMax = 9;
    static constexpr int CoinReborn = 550;
};

} // namespace game
