#pragma once

#include "core/config/kestal_remote_config.h"

namespace game {

/// The tuning table. The functions read the remote configuration at every call, so their values can change
/// during a run.
class Constants {
    using Remote = KestalRemoteConfig;

public:
    // The levels that unlock boosters and features.
    static int LEVEL_ADD_HOLE() { return Remote::GetIntConfig("unlock_add_hole", 5); }
    static int LEVEL_BREAK_OFF() { return Remote::GetIntConfig("unlock_breakoff", 10); }
    static int LEVEL_ADD_BLOCK() { return Remote::GetIntConfig("unlock_get_block", 15); }
    static int LEVEL_UNLOCK_WIN_STREAK() { return Remote::GetIntConfig("unlock_win_streak", 35); }
    static int LEVEL_UNLOCK_BATTLE_PASS() { return Remote::GetIntConfig("unlock_battle_pass", 30); }
    static int LEVEL_UNLOCK_DAILY_CHALLENGE() {
        return Remote::GetIntConfig("daily_challenge_min_level", 10);
    }
    static int LEVEL_UNLOCK_COMBO_DASH() { return Remote::GetIntConfig("unlock_combo_dash", 20); }
    /// The city's entry in the lobby opens here, a day and a half of play in.
    static int LEVEL_UNLOCK_CITY() { return Remote::GetIntConfig("unlock_city_builder", 15); }
    /// The level the player sees from which the lobby opens the arenas.
    static int LEVEL_UNLOCK_ARENA() { return Remote::GetIntConfig("unlock_arena", 30); }
    static int LEVEL_SHOW_PACK() { return Remote::GetIntConfig("pack_sale", 20); }
    /// From this level on there is a pause button, and a level leads back to the full lobby.
    static int LEVEL_BACK_HOME() { return Remote::GetIntConfig("level_back_home", 10); }

    // Prices in gold.
    static int COIN_REVIVE_HOLE() { return Remote::GetIntConfig("coin_revive_hole", 400); }
    static int COIN_REVIVE_SPECIAL_SCREW() { return Remote::GetIntConfig("coin_revive_special_screw", 250); }
    static int COIN_BUY_ADD_HOLE() { return Remote::GetIntConfig("coin_buy_add_hole", 445); }
    static int COIN_BUY_BREAK() { return Remote::GetIntConfig("coin_buy_break", 675); }
    static int COIN_BUY_ADD_BLOCK() { return Remote::GetIntConfig("coin_buy_add_block", 565); }
    static int COIN_BUY_SWAP() { return Remote::GetIntConfig("coin_buy_swap", 575); }
    static int COIN_BUY_LIGHTBULB() { return Remote::GetIntConfig("coin_buy_lightbulb", 575); }
    /// Boosters given for one purchase.
    static int NUMBER_BOOSTER_BUY() { return Remote::GetIntConfig("number_booster_buy", 3); }

    // The bounds between the segments of players.
    static int NUMBER_BOUND_POTENTIAL() { return Remote::GetIntConfig("number_video_potential", 20); }
    static int NUMBER_NON_WATCHER() { return Remote::GetIntConfig("number_video_non_watcher", 1); }
    static int LEVEL_CAP_SEGMENTAION() { return Remote::GetIntConfig("level_cap_segmentaion", 20); }
    static int COUNTRY_TIER() { return Remote::GetIntConfig("country_tier", 3); }

    // Seconds between interstitials for buyers, potential buyers and everybody else.
    static int CAPPING_TIME_TIER_0() { return Remote::GetIntConfig("capping_time_tier_0", 300); }
    static int CAPPING_TIME_TIER_1() { return Remote::GetIntConfig("capping_time_tier_1", 90); }
    static int CAPPING_TIME_TIER_2() { return Remote::GetIntConfig("capping_time_tier_2", 60); }
    /// Minutes between two showings of a pack.
    static int CAPPING_TIME_SHOW_PACK() { return Remote::GetIntConfig("capping_time_show_pack", 120); }

    /// Which stage list is played.
    static int STAGE_DATA_CONFIG() { return Remote::GetIntConfig("stage_data", 0); }
    /// Graphics memory, in megabytes, at which the better render quality begins.
    static int GPU_MEMORY_THRESHOLD() { return Remote::GetIntConfig("gpu_memory_threshold", 2048); }
    static int DEFAULT_THEME() { return Remote::GetIntConfig("default_theme", 1); }
    static bool ON_OFF_FIRST_SHOW_BATTLE_PASS() {
        return Remote::GetBoolConfig("on_off_first_show_battle_pass", true);
    }

    static constexpr const char* MAIN_JOINSTICK = "Movement";
    static constexpr int GOLD_WIN = 20;
    static constexpr int GOLD_WIN_SPECIAL = 40;
    static constexpr int GOLD_WIN_DAILY = 50;
    static constexpr int COIN_PLAY_DAILY_OVER = 30;
    static constexpr int GOLD_PLAY_COMBO_DASH = 100;
    static constexpr int TOKEN_2_GOLD = 75;              // gold for a token
    static constexpr float REVIVE_CHOOSING_TIME = 10.0f; // seconds
    static constexpr float OVERSPEED_THRESHOLD = 8.0f;
    static constexpr float TIME_PRODUCE_SMOKE_WHEN_MOVING = 2.0f; // seconds
    static constexpr int DEFAULT_BG = 0;
    static constexpr float TIME_DELAY_LOOP_SOUND = 0.5f; // seconds
    static constexpr int START_SPECIAL = 17;             // the first special level
    static constexpr int STEP_SPECIAL = 10;              // levels between two of them
    static constexpr int MAX_VALUE_SPECIAL = 47;         // the last

    // Where a reward came from, as analytics is told.
    static constexpr const char* Level_Reward_Root = "Bonus_Level_Hard";
    static constexpr const char* Daily_Reward_Root = "Daily_Reward_Root";
    static constexpr const char* Weekly_Collect_Screws = "Weekly_Collect_Screws";
    static constexpr const char* Win_Streak = "Win_Streak";
    static constexpr const char* Daily_Reward_Video_Free = "Daily_Reward_Video_Free";
    static constexpr const char* Lucky_Wheel = "Lucky_Wheel";
    static constexpr const char* Reward_7_Day = "Reward_7_Day";
    static constexpr const char* Battle_Pass = "Battle_Pass";
    static constexpr const char* Battle_Pass_End = "Battle_Pass_End";
    static constexpr const char* Daily_Challenge = "Daily_Challenge";
    static constexpr const char* Use_Booster = "Use_Booster";

    // The preferences that hold the saved managers' records.
    static constexpr const char* Level_Reward_Manager = "LevelRewardManager";
    static constexpr const char* Daily_Reward_Manager = "DailyRewardManager";
    static constexpr const char* Weekly_Quest_Manager = "WeeklyQuestManager";
};

} // namespace game
