/*
 * Runs one command of the level tool over the numbers given on the command line, or over all
 * levels if there are none. The command table leads to functions that return whether all went
 * well, and main turns that into the exit code. Commands that need the real game first collect
 * jobs, run them together through RunJobs, and then walk the results in the order in which the
 * jobs were added. The loops that add jobs and those that read results must therefore stay in
 * step.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "drive/jobs.h"
#include "levels/coloring.h"
#include "levels/generator.h"
#include "levels/level_folder.h"
#include "levels/level_text.h"
#include "levels/model.h"
#include "levels/real_game.h"
#include "levels/recipe.h"
#include "levels/released_plates.h"
#include "levels/sheet.h"
#include "levels/sort_solutions.h"
#include "levels/text_file.h"

namespace levels {
namespace {

using game::Job;
using game::JobResult;
using game::RunJobs;

constexpr std::string_view kUsage = R"(quarterturn-levels COMMAND [LEVEL...]
Works on the levels with the given numbers, or on all.

  generate    writes the level files from the recipes and drawings
  compare     fails if a level file is not what `generate` would write
  solve       writes a solution into each hex-sort and chain-sort file
  check       plays each solution in the real game at three paces, and prints the seconds taken; then
              drops each plate in every way that it can lose its screws, and fails if one rests in view
  rate        prints how often a careless player wins each level, by the tool's model of the rules
  rate-real   the same from games in the real game at two paces, which is slow; fails if a level
              misses its target at the human pace
  sheet       prints a contact sheet as SVG
  shots       saves each level as the real game shows it to LevelN.png in the current folder
)";

using Numbers = std::vector<int>;

/// Hands over each level's text, and goes on past the recipes that fail so that one run shows them all.
bool ForEachGenerated(const Numbers& numbers,
                      const std::function<void(int number, const std::string& text)>& use) {
    const std::map<std::string, Drawing> drawings = ReadDrawings(ContentPath("../level-sources/drawings"));
    bool succeeded = true;
    for (const Recipe& recipe : ReadRecipes(ContentPath("../level-sources/recipes.txt"))) {
        const bool asked = numbers.empty() || std::count(numbers.begin(), numbers.end(), recipe.number) > 0;
        // Recipes whose file belongs to another mode are passed over, so generating never
        // overwrites such a file.
        if (!asked || IsOfAnotherMode(recipe.number)) continue;
        try {
            if (!drawings.contains(recipe.drawing)) throw std::runtime_error("no such drawing");
            // The callback runs inside the try block, so a runtime_error from it is reported
            // against its level like a failed recipe, and the loop goes on.
            use(recipe.number, LevelText(GenerateLevel(recipe, drawings.at(recipe.drawing))));
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "Level{} ({}): {}\n", recipe.number, recipe.drawing, error.what());
            succeeded = false;
        }
    }
    return succeeded;
}

bool Generate(const Numbers& numbers) {
    return ForEachGenerated(numbers,
                            [](int number, const std::string& text) { WriteFile(LevelPath(number), text); });
}

bool Compare(const Numbers& numbers) {
    return ForEachGenerated(numbers, [](int number, const std::string& text) {
        // Throwing is how a difference is reported: ForEachGenerated catches it, prints the level
        // and returns false in the end.
        if (ReadFile(LevelPath(number)) != text)
            throw std::runtime_error("the file is not what its recipe gives");
    });
}

std::map<int, LevelFile> LoadBoardLevels(const Numbers& numbers) {
    // The map sorts the levels and drops repeated numbers, so the tables list each level once.
    std::map<int, LevelFile> loaded;
    for (int number : numbers.empty() ? LevelNumbers() : numbers) {
        if (!IsOfAnotherMode(number)) loaded[number] = LoadLevel(number);
    }
    return loaded;
}

bool Solve(const Numbers& numbers) {
    for (int number : numbers.empty() ? LevelNumbers() : numbers) WriteSortSolution(number);
    return true;
}

/// A line for each way in which one of the level's plates came to rest in view; empty if every plate left it.
std::string DropReport(const std::vector<Release>& releases, std::vector<JobResult>::const_iterator result) {
    std::string report;
    for (const Release& release : releases) {
        // Advances before the early continue, so that each release keeps its own result.
        const JobResult& dropped = *result++;
        // A drop can fail in two ways: the job itself breaks down, or it succeeds and its text
        // tells what stayed in view. Only a success with empty text is good.
        if (dropped.succeeded && dropped.text.empty()) continue;
        // A negative screw means that the plate never hung from a last one.
        const std::string how = release.lastScrew < 0
                                    ? "once its screws go together"
                                    : fmt::format("after hanging from screw {}", release.lastScrew);
        report += fmt::format("\n  FAILED: {} {}", dropped.text, how);
    }
    return report;
}

bool Check(const Numbers& asked) {
    const Numbers numbers = asked.empty() ? LevelNumbers() : asked;
    std::vector<Job> jobs;
    for (int number : numbers) {
        // All solution jobs come first, one for each player of each level, and the drops of all
        // levels follow.
        for (const Player& player : kPlayers) {
            jobs.push_back([=](const std::string& folder) {
                return fmt::format("{:.0f} s", PlaySolution(number, player, folder));
            });
        }
    }
    std::map<int, std::vector<Release>> releases;
    for (int number : numbers) {
        if (IsOfAnotherMode(number)) continue;
        // The releases are kept because the report needs their number and order again to match
        // them with the results.
        for (const Release& release : releases[number] = ReleasesOf(number))
            jobs.push_back([=](const std::string& folder) { return DropPlate(number, release, folder); });
    }
    const std::vector<JobResult> results = RunJobs(jobs);
    auto result = results.begin();
    // Results are read through two cursors, since a level's line needs its games and its drops,
    // which lie apart. With 2 levels and 3 players the games are results 0 to 5 and the drops
    // start at 6.
    auto drop = results.begin() + std::ssize(numbers) * std::ssize(kPlayers);
    bool succeeded = true;
    for (int number : numbers) {
        fmt::print("Level{:<4}", number);
        for (const Player& player : kPlayers) {
            fmt::print("  {} {}{:>5}", player.name, result->succeeded ? "" : "FAILED: ", result->text);
            succeeded &= result->succeeded;
            ++result;
        }
        // A level of another mode has no entry yet and gets an empty one here, so it reports
        // nothing and the cursor stays put.
        const std::string dropped = DropReport(releases[number], drop);
        drop += std::ssize(releases[number]);
        succeeded &= dropped.empty();
        fmt::print("{}\n", dropped);
    }
    return succeeded;
}

float ModelWinRate(const LevelFile& level) {
    // At a win rate of one half, 2000 independent games leave a standard error of about 1.1
    // percentage points.
    constexpr int kGames = 2000;
    const Cover cover(level);
    return Model(level, cover).CarelessWinRate(kGames, 1);
}

bool Rate(const Numbers& numbers) {
    fmt::print("level  screws  wins  picture\n");
    for (const auto& [number, level] : LoadBoardLevels(numbers)) {
        fmt::print("{:5}  {:6}  {:3.0f}%  {}\n", number, level.screws.size(), ModelWinRate(level) * 100,
                   level.title);
    }
    return true;
}

// Games for each level at each pace, so one win is worth half a percentage point.
constexpr int kRealGames = 200;

/// Whether so many wins in so many games are further from the target than chance allows: two standard errors,
/// and at least the generator's tolerance, and a game more for a count that moves in whole games.
bool MissesTarget(int wins, float target) {
    const double expected = double(target) * kRealGames;
    // For a target of 0.3, 60 wins are expected. The tolerance allows 5 and two standard errors 2
    // * sqrt(42), about 12.96, so the slack is 13.96 and 47 to 73 wins pass. Near 0 or 1 the
    // spread shrinks and the tolerance takes over: at 0.02 it is 5 against 3.96.
    const double slack =
        std::max(double(kRateTolerance) * kRealGames, 2 * std::sqrt(expected * (1 - target))) + 1;
    return std::abs(wins - expected) > slack;
}

bool RateReal(const Numbers& numbers) {
    std::map<int, float> targets;
    for (const Recipe& recipe : ReadRecipes(ContentPath("../level-sources/recipes.txt")))
        targets[recipe.number] = recipe.winRate;
    const std::map<int, LevelFile> levels = LoadBoardLevels(numbers);
    std::vector<Job> jobs;
    for (const auto& [number, level] : levels) {
        // The order of level, pace and seed is repeated by the loops that count the wins below;
        // changing one alone would credit wins to the wrong level or pace.
        for (const Pace& pace : kPaces) {
            for (int seed = 0; seed < kRealGames; ++seed) {
                jobs.push_back([=](const std::string& folder) {
                    return PlayCarelessly(number, pace, seed, folder) ? "won" : "lost";
                });
            }
        }
    }
    const std::vector<JobResult> results = RunJobs(jobs);
    auto result = results.begin();
    bool succeeded = true;
    fmt::print("level  screws  target  {:>7}  {:>7}  picture\n", kPaces[0].name, kPaces[1].name);
    for (const auto& [number, level] : levels) {
        int wins[std::size(kPaces)] = {};
        for (int& won : wins) {
            for (int seed = 0; seed < kRealGames; ++seed, ++result) {
                // A job that broke down is not a lost game. Counting it as one would distort the
                // rate, so the whole command stops.
                if (!result->succeeded)
                    throw std::runtime_error(fmt::format("Level{}: {}", number, result->text));
                won += result->text == "won";
            }
        }
        const auto target = targets.find(number);
        // Only the first entry of kPaces is held to the target; the second is printed for
        // comparison. A level without a recipe has no target, shows a dash and cannot miss.
        const bool misses = target != targets.end() && MissesTarget(wins[0], target->second);
        succeeded &= !misses;
        fmt::print("{:5}  {:6}  {:>6}  {:6.1f}%  {:6.1f}%  {}{}\n", number, level.screws.size(),
                   target == targets.end() ? "-" : fmt::format("{:.0f}%", target->second * 100),
                   100.0 * wins[0] / kRealGames, 100.0 * wins[1] / kRealGames, level.title,
                   misses ? "  MISSES" : "");
    }
    return succeeded;
}

bool Sheet(const Numbers& numbers) {
    // Goes through a format of its own, so that braces in the sheet are printed and not read as
    // placeholders.
    fmt::print("{}", ContactSheet(LoadBoardLevels(numbers)));
    return true;
}

bool Shots(const Numbers& numbers) {
    std::vector<Job> jobs;
    for (int number : numbers.empty() ? LevelNumbers() : numbers) {
        jobs.push_back([=](const std::string& folder) {
            const std::string path = fmt::format("Level{}.png", number);
            Photograph(number, path, folder);
            // The path becomes the text of the result, so the list printed below names the saved
            // pictures in the order asked.
            return path;
        });
    }
    const std::vector<JobResult> results = RunJobs(jobs);
    for (const JobResult& result : results) fmt::print("{}\n", result.text);
    // All results are printed before this, so one failed picture does not hide the others.
    return std::ranges::all_of(results, &JobResult::succeeded);
}

const std::map<std::string_view, bool (*)(const Numbers&)> kCommands = {
    {"generate", Generate},  {"compare", Compare}, {"check", Check}, {"rate", Rate},
    {"rate-real", RateReal}, {"sheet", Sheet},     {"shots", Shots}, {"solve", Solve}};

} // namespace
} // namespace levels

int main(int argc, char** argv) {
    // The name is checked here, which lets the lookup below assume that the command exists.
    if (argc < 2 || !levels::kCommands.contains(argv[1])) {
        fmt::print(stderr, "{}", levels::kUsage);
        // Exit code 2 means wrong usage, 1 a command that failed or threw, and 0 success.
        return 2;
    }
    try {
        levels::Numbers numbers;
        // An argument that is not a number makes stoi throw, which ends in the handler below
        // before any command has run.
        for (int i = 2; i < argc; ++i) numbers.push_back(std::stoi(argv[i]));
        return levels::kCommands.at(argv[1])(numbers) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
