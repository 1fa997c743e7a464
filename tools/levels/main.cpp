#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "drive/jobs.h"
#include "levels/generator.h"
#include "levels/level_folder.h"
#include "levels/level_text.h"
#include "levels/model.h"
#include "levels/real_game.h"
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
  check       plays each solution in the real game at three paces, and prints the seconds taken
  rate        prints how often a careless player wins each level, by the tool's model of the rules
  rate-real   the same from 40 games in the real game, which is slow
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
        if (!asked || IsOfAnotherMode(recipe.number)) continue;
        try {
            if (!drawings.contains(recipe.drawing)) throw std::runtime_error("no such drawing");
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
        if (ReadFile(LevelPath(number)) != text)
            throw std::runtime_error("the file is not what its recipe gives");
    });
}

std::map<int, LevelFile> LoadBoardLevels(const Numbers& numbers) {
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

bool Check(const Numbers& asked) {
    const Numbers numbers = asked.empty() ? LevelNumbers() : asked;
    std::vector<Job> jobs;
    for (int number : numbers) {
        for (const Player& player : kPlayers) {
            jobs.push_back([=](const std::string& folder) {
                return fmt::format("{:.0f} s", PlaySolution(number, player, folder));
            });
        }
    }
    const std::vector<JobResult> results = RunJobs(jobs);
    auto result = results.begin();
    for (int number : numbers) {
        fmt::print("Level{:<4}", number);
        for (const Player& player : kPlayers) {
            fmt::print("  {} {}{:>5}", player.name, result->succeeded ? "" : "FAILED: ", result->text);
            ++result;
        }
        fmt::print("\n");
    }
    return std::ranges::all_of(results, &JobResult::succeeded);
}

float ModelWinRate(int /*number*/, const LevelFile& level) {
    constexpr int kGames = 2000;
    const Cover cover(level);
    return Model(level, cover).CarelessWinRate(kGames, 1);
}

float RealWinRate(int number, const LevelFile& /*level*/) {
    constexpr int kGames = 40;
    std::vector<Job> jobs;
    for (int seed = 0; seed < kGames; ++seed) {
        jobs.push_back(
            [=](const std::string& folder) { return PlayCarelessly(number, seed, folder) ? "won" : "lost"; });
    }
    int wins = 0;
    for (const JobResult& result : RunJobs(jobs)) {
        if (!result.succeeded) throw std::runtime_error(fmt::format("Level{}: {}", number, result.text));
        wins += result.text == "won";
    }
    return float(wins) / kGames;
}

template <auto WinRate>
bool Rate(const Numbers& numbers) {
    fmt::print("level  screws  wins  picture\n");
    for (const auto& [number, level] : LoadBoardLevels(numbers)) {
        fmt::print("{:5}  {:6}  {:3.0f}%  {}\n", number, level.screws.size(), WinRate(number, level) * 100,
                   level.title);
    }
    return true;
}

bool Sheet(const Numbers& numbers) {
    fmt::print("{}", ContactSheet(LoadBoardLevels(numbers)));
    return true;
}

bool Shots(const Numbers& numbers) {
    std::vector<Job> jobs;
    for (int number : numbers.empty() ? LevelNumbers() : numbers) {
        jobs.push_back([=](const std::string& folder) {
            const std::string path = fmt::format("Level{}.png", number);
            Photograph(number, path, folder);
            return path;
        });
    }
    const std::vector<JobResult> results = RunJobs(jobs);
    for (const JobResult& result : results) fmt::print("{}\n", result.text);
    return std::ranges::all_of(results, &JobResult::succeeded);
}

const std::map<std::string_view, bool (*)(const Numbers&)> kCommands = {
    {"generate", Generate},           {"compare", Compare}, {"check", Check}, {"rate", Rate<ModelWinRate>},
    {"rate-real", Rate<RealWinRate>}, {"sheet", Sheet},     {"shots", Shots}, {"solve", Solve}};

} // namespace
} // namespace levels

int main(int argc, char** argv) {
    if (argc < 2 || !levels::kCommands.contains(argv[1])) {
        fmt::print(stderr, "{}", levels::kUsage);
        return 2;
    }
    try {
        levels::Numbers numbers;
        for (int i = 2; i < argc; ++i) numbers.push_back(std::stoi(argv[i]));
        return levels::kCommands.at(argv[1])(numbers) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
