/*
 * Plays many random runs, one trial for each seed, and adds up what they saw. A run derives its
 * start date, level, gold and players from its seed, then alternates stretches of free play with
 * deliberate ways back to a level, the lobby or the arena. After every command a hook counts it,
 * notes the screens and lets PopupWatch judge them by game time. Each run answers with JSON text,
 * which PlayAtRandom merges into totals; only the number of failed trials decides the result.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/flow/game_manager.h"
#include "core/util/helper.h"
#include "drive/game_view.h"
#include "drive/ui_search.h"
#include "screens/base/ui_canvas.h"
#include "soak/arenas.h"
#include "soak/checks.h"
#include "soak/monkey.h"
#include "soak/sight.h"
#include "soak/trials.h"

namespace game::soak {
namespace {

constexpr int kStartingLevels[] = {1, 12, 36, 60};
constexpr int kStartingGold[] = {0, 500, 50'000};
constexpr double kSecondsBetweenWaysBack = 60;
constexpr RoundEnd kRoundEnds[] = {RoundEnd::Won, RoundEnd::Lost, RoundEnd::Left};

/// Finds a popup that lies over a level whose time is running, without the player having asked for it there.
class PopupWatch {
public:
    // Must be called after each command, as it works from changes between calls. A popup is judged
    // once, when it comes to the front, and `harmlessAt` then moves along until something is
    // wrong.
    void Look(double now, std::string_view command) {
        const bool isInput = !command.starts_with("wait") && command != "solve";
        // `wasInLevel` still describes the state after the previous command. The input counts as
        // made in the level even if it has just led out of it.
        if (isInput && wasInLevel) lastInputInLevel = now;
        wasInLevel = !IsLoading() && GameManager::Instance()->CurrentGameState() == GameState::IN_GAME;

        const UICanvas* front = FrontScreen();
        if (front != popup) {
            popup = front;
            // With the last input at 10.0, a popup first seen at 10.9 counts as its answer, while
            // one first seen at 11.5 does not.
            isAskedFor = now - lastInputInLevel < kLongestAnswer;
            harmlessAt = now;
        }
        // While all is well this keeps pace with `now`, so the difference below measures one
        // unbroken stretch. A popup that comes unasked at 20.0 is tolerated at 22.4 and is a Fault
        // at 22.6.
        if (!popup || isAskedFor || !IsLevelRunning()) harmlessAt = now;
        // A solve only puts the verdict off: `harmlessAt` is not reset for it, so the next command
        // can still report the popup.
        if (now - harmlessAt > kLongestOverlap && command != "solve")
            throw Fault("{} lies over a running level; {}", popup->object.name, DescribeScreen());
    }

private:
    // Seconds.
    static constexpr double kLongestAnswer = 1.2;
    static constexpr double kLongestOverlap = 2.5;

    // Brought in line with the current front screen before it is followed, so a screen that has
    // gone is only compared by address.
    const UICanvas* popup = nullptr;
    bool isAskedFor = false;
    bool wasInLevel = false;
    // Far enough back that a popup at time 0 does not pass as the answer to an input that was
    // never made.
    double lastInputInLevel = -kLongestAnswer;
    double harmlessAt = 0;
};

/// Answers with what it saw.
Json PlayOnce(uint64_t seed, double minutes, const std::string& folder, const std::string& scriptPath) {
    Random random(seed);
    DriverOptions options{.dataFolder = folder, .seed = seed};
    // Somewhere in the 525,600 minutes after the default date, so that the runs cover different
    // days and hours.
    options.now = options.now.AddMinutes(random.Range(0, 365 * 24 * 60));
    Script script(options, scriptPath);
    // Chosen by the seed itself and not drawn, so any four consecutive seeds cover all four
    // levels; seed 5 gives 5 % 4 = 1 and thus level 12.
    script.Do("set DisplayStage {}", kStartingLevels[seed % std::size(kStartingLevels)]);
    script.Do("set {} {}", Helper::GOLD, random.Pick(kStartingGold));
    script.Do("start");

    PopupWatch watch;
    std::set<std::string> screens;
    int commands = 0;
    // Hooked up after `start`, so the set-up commands are neither counted nor judged.
    script.afterCommand = [&](std::string_view command) {
        ++commands;
        watch.Look(script.Seconds(), command);
        for (std::string& name : ShownScreenNames()) screens.insert(std::move(name));
    };
    // The monkey and the arena player get seeds of their own, so the number of draws one of them
    // makes does not shift the other's sequence.
    Monkey monkey(script, random.Next());
    ArenaPlayer arena(script, random.Next());
    int waysBack = 0;
    int rounds = 0;
    // The time is checked only between rounds, so a run lasts somewhat longer than was asked.
    for (; script.Seconds() < minutes * 60; ++waysBack) {
        // Between 12 and 108 seconds of free play.
        const double until = script.Seconds() + kSecondsBetweenWaysBack * random.Range(0.2f, 1.8f);
        while (script.Seconds() < until) monkey.Act();
        monkey.GetBackToALevel();
        // Left to itself the monkey would seldom see the lobby again.
        if (random.Value() < 0.5f) script.TrySolving();
        if (random.Value() < 0.4f && FindButton("PauseButton")) monkey.GetBackToTheLobby();
        // The monkey seldom finds the arena's button by itself.
        if (ArenaPlayer::IsArenaOpen() && random.Value() < 0.35f) {
            arena.PlayARound(random.Range(5.0f, 100.0f), random.Pick(kRoundEnds));
            ++rounds;
        }
    }
    // Gathered before Finish, while the game is still running.
    const Json seen = Json::Object()
                          .Set("seconds", script.Seconds())
                          .Set("commands", commands)
                          .Set("waysBack", waysBack)
                          .Set("rounds", rounds)
                          .Set("loads", GameManager::Instance()->PlayTimes())
                          .Set("screens", Json::ArrayOf(screens));
    script.Finish();
    return seen;
}

} // namespace

bool PlayAtRandom(const PlayOptions& options) {
    std::vector<Trial> trials;
    for (uint64_t seed = options.seed; seed < options.seed + options.runs; ++seed) {
        // Captured by value, because the trials are run after the loop has moved `seed` on.
        trials.push_back({fmt::format("play {}", seed), [=](const auto& folder, const auto& scriptPath) {
                              return PlayOnce(seed, options.minutes, folder, scriptPath).Dump();
                          }});
    }
    const TrialResults results = RunTrials(trials);

    std::map<std::string, double> total;
    std::set<std::string> screens;
    for (const std::string& answer : results.answers) {
        for (const auto& [name, value] : Json::TryParse(answer).value_or(Json()).MembersOrEmpty()) {
            // Numbers are summed by name: runs of 1,800 and 5,400 seconds are reported as 2.00
            // hours. `screens` is a list, so it adds 0 here and its items go into the set below.
            total[name] += value.DoubleOr(0);
            for (const Json& screen : value.ItemsOrEmpty()) screens.insert(screen.String());
        }
    }
    fmt::print(
        "{} of {} runs failed. The others: {:.2f} hours, {} commands, {} level loads, {} ways back, {} arena "
        "rounds.\n",
        results.failures, options.runs, total["seconds"] / 3600, total["commands"], total["loads"],
        total["waysBack"], total["rounds"]);
    fmt::print("{} screens were seen: {}\n", screens.size(), fmt::join(screens, " "));
    return results.failures == 0;
}

} // namespace game::soak
