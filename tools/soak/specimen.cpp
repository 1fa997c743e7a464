/*
 * Makes a rich save for other checks to work on, and lists its keys and values. MakeHistory plays
 * in a trial with the clock and services left alone, visiting lobby, towns and arena, and answers
 * with JSON. MakeSpecimen turns that answer back into typed values and marks the keys that the
 * backup also holds. PlayOn is the fixed walk through the game's parts, and it needs a script that
 * has already started.
 */
#include "soak/specimen.h"

#include <unistd.h>

#include "core/config/constants.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/util/helper.h"
#include "platform/storage/save_store.h"
#include "soak/arenas.h"
#include "soak/monkey.h"
#include "soak/towns.h"
#include "soak/trials.h"

namespace game::soak {
namespace {

/// Every feature is unlocked here.
constexpr int kLevel = 60;
constexpr double kMinutesOfHistory = 5;
/// The free plot is paid in two seconds at most.
constexpr double kSecondsToBuildTheFreePlot = 3;

/// Answers with the keys that were asked for or stored, and their values.
std::string MakeHistory(uint64_t seed, const std::string& folder, const std::string& scriptPath) {
    PreferenceMap values;
    // Set before the script exists, so that reads during the start are caught. It also catches
    // keys that are read but never stored, with the fallback from the first read. It refers to the
    // local `values` and must be removed before this function returns.
    platform::SetPreferenceTap([&](std::string_view key, const PreferenceValue& fallback) {
        if (!values.contains(key)) values.emplace(key, fallback);
    });
    Script script({.dataFolder = folder, .seed = seed}, scriptPath);
    script.Do("set DisplayStage {}", kLevel);
    script.Do("set {} 20000", Helper::GOLD);
    script.Do("start");
    Monkey monkey(script, seed);
    monkey.causesTrouble = false;
    PlayOn(script);
    monkey.GetBackToTheLobby();
    while (script.Seconds() < kMinutesOfHistory * 60) monkey.Act();
    monkey.GetBackToTheLobby();
    // Every town's save, and the first visit's free plot built.
    OpenEveryTown();
    VisitTheTowns(script, kSecondsToBuildTheFreePlot);
    // The character mode's keys, the boosters' free uses among them.
    ArenaPlayer arena(script, seed);
    arena.causesTrouble = false;
    arena.PlayARound(10, RoundEnd::Won, true);
    // What is really stored replaces the fallbacks; a key that was only asked for keeps its
    // fallback.
    for (const auto& [key, value] : AllPreferences()) values[key] = value;
    script.Finish();
    platform::SetPreferenceTap(nullptr);

    Json answer = Json::Object();
    for (const auto& [key, value] : values) {
        answer.Set(key, Json::Object()
                            .Set("value", Json::Parse(Describe(value)))
                            .Set("precious", BackupKeyOf(key).has_value()));
    }
    return answer.Dump();
}

} // namespace

std::optional<Specimen> MakeSpecimen(uint64_t seed) {
    // The process id keeps two soak processes from sharing a folder.
    Specimen specimen{.folder = OutputPath(fmt::format("specimen-{}", getpid()))};
    // The folder offered by the trial is ignored. Playing in the specimen's own folder is what
    // leaves the save there for later use.
    const TrialResults results = RunTrials({{"history", [&](const auto&, const auto& scriptPath) {
                                                 return MakeHistory(seed, specimen.folder, scriptPath);
                                             }}});
    if (results.failures > 0) return std::nullopt;
    for (const auto& [key, entry] : Json::Parse(results.answers.front()).Members()) {
        if (entry["precious"].Bool()) specimen.precious.insert(key);
        const Json value = entry["value"];
        // JSON does not tell which type the preference held, so it is inferred: text first, then
        // whole numbers, and all else as a float.
        specimen.values[key] = value.IsString()    ? PreferenceValue(value.String())
                               : value.IsInteger() ? PreferenceValue(value.Int())
                                                   : PreferenceValue(value.Float());
    }
    // Written after the history, which was therefore played without these two files. Each stream
    // is a temporary, so its file is closed by the end of the statement.
    std::ofstream(specimen.folder / "settings.json") << R"({"store_page_url": ""})";
    std::ofstream(specimen.folder / "remote-config.json") << R"({"unused": "1"})";
    return specimen;
}

// The seeds are constants, so the choices do not vary between calls. Parts that the save's level
// has not unlocked yet are skipped.
void PlayOn(Script& script) {
    Monkey monkey(script, 1);
    monkey.causesTrouble = false;
    if (StageData::DisplayStage() >= Constants::LEVEL_BACK_HOME()) monkey.TourTheLobby();
    // The towns read their saves as they are entered, and a round reads the character mode's keys.
    if (StageData::DisplayStage() >= Constants::LEVEL_UNLOCK_CITY()) VisitTheTowns(script, 0.5);
    if (ArenaPlayer::IsArenaOpen()) {
        ArenaPlayer arena(script, 1);
        arena.causesTrouble = false;
        arena.PlayARound(10, RoundEnd::Won, true);
    }
    GameManager& game = *GameManager::Instance();
    for (const LevelResult result : {LevelResult::Win, LevelResult::Lose}) {
        // Ending may leave the game in MID_GAME with more of the level to play; it is then played
        // and ended again until that state is left. Each result gets a fresh way into a level
        // through PlayALittle.
        do {
            monkey.PlayALittle();
            // EndGame is called directly and not by a command, so only this note shows it in the
            // script. The wait after it gives the game time to react, and Run the chance to report
            // an error that the call has logged.
            script.Note(fmt::format("the level is ended: {}", EnumName(result)));
            LevelManager::Instance()->EndGame(result);
            script.Do("wait 0.1");
        } while (game.CurrentGameState() == GameState::MID_GAME);
    }
    // Ends on a level that has stayed playable for several steps, which shows that the game can
    // still be played after a win and a loss.
    monkey.GetBackToALevel();
}

} // namespace game::soak
