#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace game {

/// Numbers and texts that features leave for one another during a run. Nothing here is saved.
class Statistic {
public:
    /// How long a number lasts: until the next stage loads, until the next level loads, or for the run.
    enum class Mode { InStage, InScene, Global };

    static void Init();
    /// Empties the stage's scope, and no other.
    static void ResetAll();
    /// Empties the scene's scope and the texts, except for Timeplay, which lasts as long as the stage.
    static void ResetInScene();

    /// From the first scope that holds the key, in the order stage, scene, run; 0 when none does.
    static int GetField(std::string_view key);
    static void SetField(std::string_view key, int value, Mode mode = Mode::InStage);
    static void AddField(std::string_view key, int change, Mode mode = Mode::InStage);

    static std::string GetFieldsString(std::string_view key);
    static void SetFieldsString(std::string_view key, std::string value);

    /// Seconds in which the board was in play since the stage's first level started, counted as the level's
    /// clock counts them: not while the game is paused or the board is covered. 0 before the stage starts.
    static double SecondsInPlay();
    /// Called on every frame of play in which the board is in view.
    static void CountSecondsInPlay(double seconds);
    /// At the start of the stage's first level, and of every retry of it.
    static void StartCountingSecondsInPlay();

    /// Cleared while an ad or a purchase has the screen.
    static inline bool IsShowAOA = true;

    static constexpr const char* ShowUIWin = "ShowUiWin";
    static constexpr const char* EndGame = "endgame";             // a ReasonLose
    static constexpr const char* BoardBlownUp = "board_blown_up"; // 1 once a pin level's bomb has gone off
    static constexpr const char* piggy_reward = "piggy_reward";
    static constexpr const char* Time = "Time"; // seconds played in the stage
    static constexpr const char* DailyChallengeDay = "DailyChallengeDay";
    static constexpr const char* Booster = "Booster"; // followed by a booster's name: how many were bought
    static constexpr const char* Booster_Analytic = "Booster_Analytic"; // likewise: how many were used
    static constexpr const char* player_time_rank = "player_time_rank";
    static constexpr const char* OpenPiggyBank = "open_piggy_bank";
    static constexpr const char* Star = "star_win_campain"; // booked by the last campaign win
    static constexpr const char* StarInStage = "star_win_campain_in_stage";
    static constexpr const char* ReplayLevelIndex = "replay_level_index";
    static constexpr const char* bar_count = "bar_count";
    static constexpr const char* milestone1 = "milestone1";
    static constexpr const char* milestone2 = "milestone2";
    static constexpr const char* latestBolt = "latest_bolt";
    static constexpr const char* random_bolt = "random_bolt";
    static constexpr const char* random_bg = "random_bg";
    static constexpr const char* random_panel = "random_panel";
    static constexpr const char* time_bonus_second = "time_bonus_second";
    static constexpr const char* auto_break_off = "auto_break_off";
    static constexpr const char* piggy_earn_in_streak = "piggy_earn_in_streak";
    static constexpr const char* battle_pass_reach_milestone = "battle_pass_reach_milestone";
    static constexpr const char* NumberMove = "number_move";
    static constexpr const char* ScrewSequence = "screw_sequence"; // text
    /// Text: the local date and time at which the stage's first level started. The analytics report
    /// `SecondsInPlay` rather than the time since then, which also counts pauses and the loading cover.
    static constexpr const char* Timeplay = "time_play";
};

} // namespace game
