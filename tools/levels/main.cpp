#include <cstdio>

#include "levels/generator.h"
#include "levels/level_folder.h"
#include "levels/level_text.h"
#include "levels/model.h"
#include "levels/sheet.h"
#include "levels/text_file.h"

namespace levels {
namespace {

constexpr std::string_view kUsage = R"(quarterturn-levels COMMAND [LEVEL...]
Works on the levels with the given numbers, or on all.

  generate    writes the level files from the recipes and drawings
  compare     fails if a level file is not what `generate` would write
  rate        prints how often a careless player wins each level
  sheet       prints a contact sheet as SVG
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

bool Rate(const Numbers& numbers) {
    constexpr int kGames = 2000;
    fmt::print("level  screws  wins  picture\n");
    for (const auto& [number, level] : LoadBoardLevels(numbers)) {
        const Cover cover(level);
        const float rate = Model(level, cover).CarelessWinRate(kGames, 1);
        fmt::print("{:5}  {:6}  {:3.0f}%  {}\n", number, level.screws.size(), rate * 100, level.title);
    }
    return true;
}

bool Sheet(const Numbers& numbers) {
    fmt::print("{}", ContactSheet(LoadBoardLevels(numbers)));
    return true;
}

const std::map<std::string_view, bool (*)(const Numbers&)> kCommands = {
    {"generate", Generate}, {"compare", Compare}, {"rate", Rate}, {"sheet", Sheet}};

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
