#pragma once

#include <vector>

#include "core/flow/game_enums.h"
#include "core/prelude.h"

namespace game {

/// Levels passed by the four opponents, as saved.
struct LevelRaceOpponentData {
    float opp1 = 0;
    float opp2 = 0;
    float opp3 = 0;
    float opp4 = 0;
};

struct OpponentProgress {
    /// 0 is the player, 1 to 4 the opponents.
    int index = 0;
    /// Levels passed.
    int progress = 0;
};

/// A race over an hour of play against four simulated opponents, who move whenever the player ends a
/// campaign level. Race time passes only while the game runs; the wait for the next race is wall-clock time.
class LevelRace {
public:
    static constexpr float DURATION_HOUR = 1;
    static constexpr float WAIT_HOUR = 6;
    /// The displayed level from which the race is offered.
    static constexpr int LEVEL_BOUND = 5;
    static constexpr int OPPONENT_COUNT = 4;
    static constexpr int kDurationSeconds = static_cast<int>(DURATION_HOUR * 3600);
    static constexpr int kWaitSeconds = static_cast<int>(WAIT_HOUR * 3600);

    /// Once in a run.
    static void Init();

    static void Join();
    /// Leaves the race and starts the wait.
    static void Close();
    /// Closes the race and pays for the player's rank. Returns the gold, which is 0 when there is no race.
    static int Claim();
    /// Gold; 0 off the podium.
    static int PrizeFor(int rank);

    static bool CheckParticipateInRace();
    static void SetParticipateInRace(bool isInRace);
    static int GetPlayerStartLevel();
    static void SavePlayerStartLevel();

    static DateTime GetTimeStartRace();
    /// Race time counts from this moment.
    static void SetTimeStartRace(DateTime time);
    static DateTime GetTimeFinishRace();
    static void SetTimeFinishRace(DateTime time);
    /// The race hours that have been saved.
    static float GetElapseTime();
    static void SetElapseTime(float hours);
    /// The moment up to which they have been saved.
    static DateTime GetTimeSaveProgress();
    /// Saves the race hours up to now, then counts on from `time`.
    static void SetTimeSaveProgress(DateTime time);
    /// Race hours up to now.
    static float GetCumulativeTimePass();
    static bool IsTimeUp() { return GetCumulativeTimePass() >= DURATION_HOUR; }

    static LevelRaceOpponentData GetOpponentOldProgress();
    /// Also saves the race hours, as do all that follow.
    static void SetOpponentOldProgress(float opp1, float opp2, float opp3, float opp4);
    static void InitOpponents();
    static std::vector<OpponentProgress> GetOpponentProgress();
    static void UpdateOpponentProgress(LevelResult result);
    /// The five racers from first to last. The player loses a tie.
    static std::vector<OpponentProgress> Standings();
    /// From 1.
    static int GetPlayerRank();

    /// An opponent's progress after a level's end; `chance` is from 0 to 1.
    static float ProgressIncrement(float old, LevelResult result, float chance = Random::Shared().Value());

private:
    static int PlayerProgress();
};

} // namespace game
