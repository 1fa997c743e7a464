/*
 * Starts the game through a Driver, brings it to a chosen level and then plays it by taps or takes
 * its picture. EnterLevel comes first in all three uses, as it returns only once the level is
 * running. From there PlaySolution leaves the moves to Solve and checks what the win has left,
 * while PlayCarelessly picks from the live board until the game decides. A failed start or a poor
 * win is thrown as DriverError; a careless loss is just false.
 */
#include "levels/real_game.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/statistics/statistic.h"
#include "drive/game_view.h"
#include "drive/solver.h"
#include "engine/render/camera.h"
#include "levels/level_folder.h"
#include "platform/services/remote_config.h"
#include "platform/storage/preferences.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_interaction.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/progress/timer.h"

namespace levels {
namespace {

using namespace game;

/// A displayed level at which the game has nothing to announce.
constexpr int kQuietStage = 3;
constexpr double kPatienceSeconds = 20;
/// Long enough for a block to leave and a plate to fall.
constexpr double kSettleSeconds = 1.6;

struct Setting {
    Stage stage;
    GameMode mode;
};

/// How a player meets the level, which decides its clock and its stars.
Setting SettingOf(int level) {
    // A campaign stage that holds the level comes before the other modes; a level found in none
    // becomes a stage of its own.
    for (const StageData& campaign : StageTable::Load().campaigns) {
        for (const Stage& stage : campaign.Stages) {
            if (std::ranges::count(stage.Levels, level) > 0) return {stage, GameMode::Campain};
        }
    }
    if (IsOfAnotherMode(level)) return {{{level}}, GameMode::Daily};
    return {{{level}}, LoadLevel(level).kind == BoardKind::Special ? GameMode::Special : GameMode::Challenge};
}

} // namespace

void EnterLevel(Driver& driver, int level) {
    // Stored before Start, so the game finds both however early it reads them.
    platform::Preferences::SetInt("DisplayStage", level == 1 ? 1 : kQuietStage);
    platform::Preferences::SetInt("FirstChainSort", 1); // No panel over a hex-sort level.
    driver.Start();
    GameManager& game = *GameManager::Instance();
    const Setting setting = SettingOf(level);
    game.SetGameMode(setting.mode);
    game.SetIsAutoStart(true);
    game.LoadStage(setting.stage, false);
    // For level 9 in a stage of 7, 8 and 9, this waits for 7, wins it, does the same with 8 and
    // returns once 9 runs. Each wait has the full patience.
    for (int next : setting.stage.Levels) {
        const auto isRunning = [&] {
            return game.CurrentLevel() == next && !IsLoading() &&
                   game.CurrentGameState() == GameState::IN_GAME;
        };
        if (!driver.WaitUntil(isRunning, kPatienceSeconds)) throw DriverError("it does not start");
        if (next == level) return;
        LevelManager::Instance()->EndGame(LevelResult::Win);
    }
}

namespace {

/// Empty in a level without a clock.
std::optional<float> TimeLeft() {
    const puzzle::Timer* timer = puzzle::Timer::Instance();
    return timer ? std::optional(timer->TimeLeft()) : std::nullopt;
}

bool AwardsStars() {
    const GameManager& game = *GameManager::Instance();
    return game.GameMode() == GameMode::Campain && game.LevelPassInStage() > 0;
}

/// The free screws that the head block would take, or all free ones if there are none.
std::vector<BroxScrew*> CarelessChoices(BroxController& board) {
    std::vector<BroxScrew*> free;
    std::vector<BroxScrew*> matching;
    BroxBlock* head = board.CurrentBlock();
    for (BroxScrew* screw : board.allScrew) {
        if (screw->IsScrewInBlock || !BroxInteraction::IsFree(*screw)) continue;
        free.push_back(screw);
        // Without a head block nothing matches, and any free screw will do.
        if (head && head->color == screw->color && head->AddScrewToBlock(*screw)) matching.push_back(screw);
    }
    return matching.empty() ? free : matching;
}

} // namespace

double PlaySolution(int level, const Player& player, const std::string& dataFolder) {
    Driver driver({.dataFolder = dataFolder});
    EnterLevel(driver, level);
    const std::optional<float> clock = TimeLeft();
    const bool awardsStars = AwardsStars();
    const double start = Time::UnscaledElapsed();

    // Seeded by the level, so its pauses are drawn alike in each run.
    Random random(level);
    if (Solve(driver, [&] { return random.Range(player.shortestPause, player.longestPause); }) !=
        LevelResult::Win) {
        throw DriverError(
            fmt::format("lost by {}", EnumName(ReasonLose(Statistic::GetField(Statistic::EndGame)))));
    }
    // Of 200 s at a share of 0.25, less than 50 s left fails. An empty optional compares less than
    // any number, so a clock that has gone by now fails too, whatever the share.
    if (clock && TimeLeft() < *clock * player.timeLeft) {
        throw DriverError(fmt::format("won with only {:.0f} s left", TimeLeft().value_or(0)));
    }
    if (const int stars = Statistic::GetField(Statistic::StarInStage); awardsStars && stars < player.stars) {
        throw DriverError(fmt::format("won with only {} stars", stars));
    }
    return Time::UnscaledElapsed() - start;
}

bool PlayCarelessly(int level, const Pace& pace, uint64_t seed, const std::string& dataFolder) {
    Driver driver({.dataFolder = dataFolder});
    // Must come before EnterLevel, in which the level and its clock start.
    for (const char* clock : {"config_level_time_easy", "config_level_time_hard"})
        platform::RemoteConfig().Override(clock, "600");
    EnterLevel(driver, level);

    Random random(seed);
    const auto result = [] { return LevelManager::Instance()->Result(); };
    const auto pause = [&] { return random.Range(pace.shortestPause, pace.longestPause); };
    // The wait is both the pause and the check for the end: it gives false when the pause runs out
    // undecided, and then a tap is due.
    while (!driver.WaitUntil([&] { return result() != LevelResult::NotDecided; }, pause())) {
        const std::vector<BroxScrew*> choices = CarelessChoices(*BroxController::Instance());
        // With nothing free the loop just pauses again. The position is read at the tap, so a
        // screw on a moving plate is aimed at where it is now.
        if (!choices.empty())
            driver.Tap(Camera::Main()->WorldToScreen(random.Pick(choices)->object.Position()));
    }
    return result() == LevelResult::Win;
}

void Photograph(int level, const std::string& pngPath, const std::string& dataFolder) {
    Driver driver({.dataFolder = dataFolder});
    EnterLevel(driver, level);
    driver.Wait(kSettleSeconds);
    driver.Shot(pngPath);
}

} // namespace levels
