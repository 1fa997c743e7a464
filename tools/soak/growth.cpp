#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "engine/assets/content.h"
#include "soak/arenas.h"
#include "soak/checks.h"
#include "soak/monkey.h"
#include "soak/towns.h"
#include "soak/trials.h"

namespace game::soak {
namespace {

/// Every feature is unlocked here.
constexpr int kLevel = 60;
constexpr int kArenaRounds = 13;
constexpr int kLoadsInARound = 10 + kArenaRounds;
/// Screens are built and pools are filled on first use.
constexpr int kWarmUpRounds = 2;

/// The allocator keeps what it once held, so memory counts as grown only past this margin. Under the address
/// sanitizer, whose quarantine fills as it goes, the leak check at the end watches memory instead.
constexpr int kMemorySlackMiB = 24;
constexpr std::string_view kMemory = "memoryMiB";

int ResidentMiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) >> 20);
}

/// Level files spread over all that there are, which takes in every mode.
std::vector<int> SampleOfLevels(int count) {
    std::map<int, std::set<int>> byHundred;
    for (const auto& file : std::filesystem::directory_iterator(ContentPath("levels"))) {
        const int number = std::stoi(file.path().stem().string().substr(std::size("Level") - 1));
        byHundred[number / 100].insert(number);
    }
    std::vector<int> levels;
    while (std::ssize(levels) < count) {
        for (auto& [hundred, numbers] : byHundred) {
            if (numbers.empty() || std::ssize(levels) == count) continue;
            levels.push_back(numbers.extract(*numbers.rbegin()).value());
        }
    }
    return levels;
}

/// The same round each time: a look at everything in the lobby, into every town and into the arena, then
/// levels that are begun, lost and left.
void PlayRound(Script& script) {
    GameManager& game = *GameManager::Instance();
    Monkey monkey(script, 1);
    monkey.TourTheLobby();
    // Twice, so that the long form goes into a town and back more than fifty times.
    for (int visit = 0; visit < 2; ++visit) VisitTheTowns(script, 0.3);
    // Won, lost and left in turn; the long form plays more than fifty rounds.
    ArenaPlayer arena(script, 1);
    constexpr RoundEnd kEnds[] = {RoundEnd::Won, RoundEnd::Lost, RoundEnd::Left};
    for (int round = 0; round < kArenaRounds; ++round) arena.PlayARound(20, kEnds[round % std::size(kEnds)]);
    // Two more loads come with the retry and the way home.
    for (const int level : SampleOfLevels(kLoadsInARound - kArenaRounds - 2)) {
        script.Note(fmt::format("level {} is loaded", level));
        game.SetIsAutoStart(true);
        game.LoadStage(Stage{.Levels = {level}}, true);
        monkey.PlayALittle();
    }
    script.Note("the level is lost");
    LevelManager::Instance()->EndGame(LevelResult::Lose);
    script.Do("until UiLose");
    monkey.GetBackToTheLobby();
    script.Do("wait 5");
}

std::string Watch(int loads, const std::string& folder, const std::string& scriptPath) {
    Script script({.dataFolder = folder}, scriptPath);
    script.Do("set DisplayStage {}", kLevel);
    script.Do("start");
    OpenEveryTown();
    std::map<std::string, std::vector<int>> counts;
    // The warm readings and the last two must not be the same.
    for (int round = 0; round < kWarmUpRounds + 2 ||
                        GameManager::Instance()->PlayTimes() < loads + kWarmUpRounds * kLoadsInARound;
         ++round) {
        PlayRound(script);
        for (const auto& [name, count] : script.Do("stats").Members()) {
            if (count.IsInteger()) counts[name].push_back(count.Int());
        }
        counts[std::string(kMemory)].push_back(ResidentMiB());
    }

    std::string table =
        fmt::format("Alive after each round, over {} loads:\n", GameManager::Instance()->PlayTimes());
    bool grew = false;
    for (const auto& [name, series] : counts) {
        table += fmt::format("  {:10} {}\n", name, fmt::join(series, " "));
        // Looping animations make a count wobble. A leak lifts even its lowest readings.
        const auto warm = series.begin() + kWarmUpRounds - 1;
        const int lowest = *std::min_element(series.end() - 2, series.end());
        const int warmest = *std::max_element(warm, warm + 2);
        if (name != kMemory) {
            grew |= lowest > warmest;
        } else {
#ifndef __SANITIZE_ADDRESS__
            grew |= lowest > warmest + kMemorySlackMiB;
#endif
        }
    }
    if (grew) throw Fault("something grows. {}", table);
    script.Finish();
    return table;
}

} // namespace

bool WatchForGrowth(int loads) {
    const TrialResults results = RunTrials(
        {{"growth", [=](const auto& folder, const auto& path) { return Watch(loads, folder, path); }}});
    fmt::print("{}", results.answers.front());
    return results.failures == 0;
}

} // namespace game::soak
