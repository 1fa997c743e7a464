/*
 * Builds a level by trial: the drawing is fitted, layered and given its screws once, and then
 * special screws, a solution and colours are drawn at random until the win rate is close enough to
 * the recipe's. The Cover is measured after the screws are placed and shared by all attempts, so
 * an attempt must not move plates or screws.
 */
#include "levels/generator.h"

#include "levels/coloring.h"
#include "levels/layering.h"
#include "levels/screw_placement.h"
#include "levels/traits.h"

namespace levels {
namespace {

constexpr int kMostDraws = 3000;
// Counts only the draws whose colouring could be made to win, while kMostDraws also counts the
// failed ones.
constexpr int kMostColorings = 25;
constexpr int kComboDashShownLayers = 3;

/// The level with special screws and a solution, but no colours yet.
std::optional<LevelFile> DrawPlan(LevelFile level, const Cover& cover, const Recipe& recipe,
                                  platform::Random& random) {
    // Takes its own copy of the level, so a failed attempt leaves nothing behind. Ties come before
    // the order is drawn, and the counting traits are fitted to that order.
    if (!TieScrews(level, cover, recipe, random)) return std::nullopt;
    const auto order = DrawRemovalOrder(level, cover, random);
    if (!order || !AddCountingTraits(level, cover, recipe, *order, random)) return std::nullopt;
    for (const Move& move : *order) level.solution.push_back(move.screw);
    return level;
}

} // namespace

LevelFile GenerateLevel(const Recipe& recipe, const Drawing& drawing) {
    LevelFile blank = FitToPlayArea(drawing);
    blank.kind = recipe.kind;
    if (recipe.kind == BoardKind::ComboDash) blank.shownLayers = kComboDashShownLayers;
    AssignLayers(blank);
    PlaceScrews(blank, recipe.screws);

    const Cover cover(blank);
    // Seed 1 and number 7 give 4294967303: the seed fills the upper half, so levels that share a
    // seed still draw differently.
    platform::Random random(uint64_t(recipe.seed) << 32 | recipe.number);
    std::optional<LevelFile> best;
    float bestMiss = 1;
    for (int draws = 0, colorings = 0;
         draws < kMostDraws && colorings < kMostColorings && bestMiss > kRateTolerance; ++draws) {
        std::optional<LevelFile> level = DrawPlan(blank, cover, recipe, random);
        const std::optional<float> miss = level ? ColorLevel(*level, cover, recipe, random) : std::nullopt;
        colorings += miss.has_value();
        if (miss && *miss < bestMiss) {
            best = std::move(level);
            bestMiss = *miss;
        }
    }
    if (!best) throw std::runtime_error("found no place for its special screws");
    ValidateLevel(drawing.title, *best);
    return *best;
}

} // namespace levels
