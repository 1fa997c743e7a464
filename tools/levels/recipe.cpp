/*
 * Turns each line of a text file into a Recipe: four numbers, a drawing's name up to a semicolon,
 * then optional words in any order. One rejected line throws, so no partial list is returned.
 */
#include "levels/recipe.h"

#include <sstream>

#include "levels/screws.h"
#include "levels/text_file.h"
#include "puzzle/level/layout.h"

namespace levels {
namespace {

Recipe ParseRecipe(const std::string& line) {
    Recipe recipe;
    std::istringstream words(line);
    int percent = 0;
    // For example, "12 20 5 65 cat; star 3" asks for number 12 with 20 screws in 5 colours, a win
    // rate of 0.65 and 3 stars.
    words >> recipe.number >> recipe.screws >> recipe.colors >> percent >> std::ws;
    std::getline(words, recipe.drawing, ';');
    recipe.winRate = percent / 100.0f;
    // Reaching the end of the line is no failure, so a drawing with nothing after it passes.
    if (!words || recipe.screws > Screws::kCapacity || recipe.colors < 2 ||
        recipe.colors > std::ssize(layout::kScrewColors)) {
        throw std::runtime_error("not a recipe: " + line);
    }

    for (std::string word; words >> word;) {
        if (const std::optional<BoardKind> kind = BoardKindOf(word)) {
            recipe.kind = *kind;
        } else if (const std::optional<ScrewTrait> trait = ScrewTraitOf(word)) {
            words >> recipe.traits[*trait];
        } else if (word == "star" || word == "seed") {
            words >> (word == "star" ? recipe.stars : recipe.seed);
        } else {
            throw std::runtime_error("unknown word in a recipe: " + line);
        }
    }
    return recipe;
}

} // namespace

std::vector<Recipe> ReadRecipes(const std::string& path) {
    std::vector<Recipe> recipes;
    for (const std::string& line : ReadLines(path)) recipes.push_back(ParseRecipe(line));
    return recipes;
}

} // namespace levels
