/*
 * Builds the events of a level's course, from its start to a win, a loss, a replay or a quit. The
 * win, lose and replay events combine the caller's arguments with a `PlayRecord`, which reads the
 * shared `Statistic` counters when it is constructed. They must therefore be logged before those
 * counters are cleared for another level. The other events use their arguments alone.
 */
#include "core/flow/game_enums.h"
#include "core/statistics/statistic.h"
#include "services/analytics/analytics.h"
#include "services/analytics/send_event.h"

namespace game {
namespace {

using platform::EventParams;

// The counter's key is the shared prefix followed by the booster's name, so the name must match
// the one under which the uses were counted.
int BoosterUses(const std::string& booster) {
    return Statistic::GetField(Statistic::Booster_Analytic + booster);
}

/// What the statistics hold of the level that is ending.
struct PlayRecord {
    // The parameters are taken by value and extended, so the caller's own come first and the
    // boosters follow.
    EventParams WithBoosters(EventParams params) const {
        params.insert(
            params.end(),
            {{"booster_addHole", addHole}, {"booster_breakOff", breakOff}, {"booster_addBlock", addBlock}});
        return params;
    }

    /// The replay events put the sequence last.
    EventParams WithBoostersAndSequence(EventParams params) const {
        // The win and lose events list the sequence themselves, ahead of the boosters, and so call
        // `WithBoosters` directly.
        params = WithBoosters(std::move(params));
        params.push_back({"sequence_screw", sequence});
        return params;
    }

    std::string BoosterText() const {
        return fmt::format("add hole: {}, break off: {}, add block: {}", addHole, breakOff, addBlock);
    }

    // These initialisers run once per record, so a log line and an event built from the same
    // record agree even though the play time may move on between them.
    double seconds = Statistic::SecondsInPlay();
    std::string sequence = Statistic::GetFieldsString(Statistic::ScrewSequence);
    int moves = Statistic::GetField(Statistic::NumberMove);
    // Kept as a plain number: the lose event sends it as it is, and the log line casts it to
    // `ReasonLose` to print its name.
    int reason = Statistic::GetField(Statistic::EndGame);
    int addHole = BoosterUses("AddHole_Brox");
    int breakOff = BoosterUses("BreakOff_Brox");
    int addBlock = BoosterUses("AddBlock_Brox");
};

} // namespace

void Analytics::LogEventLevelStart(int level, const std::string& modePlay) {
    LogInfo("<color=cyan>LogAnalytic: level start - level: {}, mode: {}</color>", level, modePlay);
    // The level is sent as a number here, while the other events that carry a level send it as
    // text. Making them alike would change the parameter's type for whatever reads the events.
    SendIfReady("level_start", {{"level", level}, {"mode_play", modePlay}});
}

void Analytics::LogEndGameWin(int level, float winRate, GameMode mode) {
    const PlayRecord play;
    // The win rate goes no further than this log line; `LogFirstWin` is what sends it as a
    // parameter.
    LogInfo(
        "<color=green>LogAnalytic: Win level: {} - mode: {} - win rate: {} - timeplay: {} - "
        "screw sequence: {} {}</color>",
        level, EnumName(mode), winRate, play.seconds, play.sequence, play.BoosterText());
    SendIfReady("level_win", play.WithBoosters({{"level", std::to_string(level)},
                                                {"time_play", play.seconds},
                                                {"mode_play", EnumName(mode)},
                                                {"sequence_screw", play.sequence}}));
}

void Analytics::LogFirstWin(int level, float winRate, GameMode mode) {
    LogInfo("<color=green>LogAnalytic: Win rate level: {} - mode: {} - rate: {} </color>", level,
            EnumName(mode), winRate);
    // The float is widened to a double, the type that `time_play` has in the other events.
    SendIfReady("first_winrate", {{"first_winrate", double{winRate}},
                                  {"level", std::to_string(level)},
                                  {"mode_play", EnumName(mode)}});
}

void Analytics::LogEndGameLose(int level, GameMode mode) {
    const PlayRecord play;
    LogInfo(
        "<color=red>LogAnalytic: Lose - level: {} - mode: {} - reason: {} - timeplay: {} - move: {} "
        "- screw sequence: {} - booster use: {}</color>",
        level, EnumName(mode), EnumName(ReasonLose(play.reason)), play.seconds, play.moves, play.sequence,
        play.BoosterText());
    // The reason and the number of moves are sent as text, but the play time stays a number.
    SendIfReady("level_lose", play.WithBoosters({{"level", std::to_string(level)},
                                                 {"reason_lose", std::to_string(play.reason)},
                                                 {"time_play", play.seconds},
                                                 {"mode_play", EnumName(mode)},
                                                 {"number_move", std::to_string(play.moves)},
                                                 {"sequence_screw", play.sequence}}));
}

void Analytics::LogQuitLevel(int level, GameMode mode) {
    LogInfo("<color=red>LogAnalytic: Quit - level: {} - mode: {}</color>", level, EnumName(mode));
    SendIfReady("level_quit", {{"level", std::to_string(level)}, {"mode_play", EnumName(mode)}});
}

void Analytics::LogLoseStreak(int id, GameMode type) {
    LogInfo("<color=red>LogAnalytic: Streak lose: {} - mode: {}</color>", id, EnumName(type));
    SendIfReady("lose_streak", {{"id", std::to_string(id)}, {"type", EnumName(type)}});
}

void Analytics::LogReplayWin(int level) {
    // The temporary record lives until the end of the full expression, long enough for the
    // parameters to be built and sent.
    SendIfReady("replay_win", PlayRecord().WithBoostersAndSequence({{"level", std::to_string(level)}}));
}

void Analytics::LogReplayLose(int level) {
    const PlayRecord play;
    // "time" comes straight from the `Time` counter, not from the record's seconds that
    // `level_lose` sends as "time_play".
    SendIfReady("replay_lose", play.WithBoostersAndSequence({{"level", std::to_string(level)},
                                                             {"reason_lose", std::to_string(play.reason)},
                                                             {"time", Statistic::GetField(Statistic::Time)},
                                                             {"number_move", std::to_string(play.moves)}}));
}

} // namespace game
