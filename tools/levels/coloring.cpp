#include "levels/coloring.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "levels/model.h"
#include "puzzle/level/layout.h"

namespace levels {
namespace {

constexpr int kUsualHoles = 3;
/// Below this many screws all blocks are of the usual size, if they can be.
constexpr int kMixedBlocksFrom = 30;
/// How far apart in the solution two screws may be to swap colours.
constexpr int kSwapReach = 14;
constexpr int kTuningSteps = 120;
constexpr int kGamesPerStep = 150;
constexpr int kGamesToConfirm = 800;

std::vector<int> DrawBlockSizes(int screws, platform::Random& random) {
    std::vector<int> sizes(RoundToInt(double(screws) / kUsualHoles), kUsualHoles);
    sizes.back() += screws - kUsualHoles * int(sizes.size());
    for (int pair = 0; pair < screws / kMixedBlocksFrom; ++pair) {
        sizes[2 * pair] = layout::kLeastBlockHoles;
        sizes[2 * pair + 1] = layout::kMostBlockHoles;
    }
    random.Shuffle(sizes);
    return sizes;
}

/// Deals the colours out in shuffled rounds, so that all are used and no two neighbours are alike.
std::vector<LevelBlock> DrawBlocks(const Recipe& recipe, platform::Random& random) {
    std::vector palette(layout::kScrewColors.begin(), layout::kScrewColors.end());
    random.Shuffle(palette);
    palette.resize(recipe.colors);

    std::vector<LevelBlock> blocks;
    for (int holes : DrawBlockSizes(recipe.screws, random)) {
        const size_t turn = blocks.size() % palette.size();
        if (turn == 0 && !blocks.empty()) {
            do random.Shuffle(palette);
            while (palette.front().color == blocks.back().color);
        }
        blocks.push_back({palette[turn].color, std::vector<bool>(holes)});
    }
    return blocks;
}

std::vector<int> ScrewsInOrder(const LevelFile& level) {
    std::vector<int> order;
    for (int screw : level.solution) {
        if (level.screws[screw].trait == ScrewTrait::Tangle) order.push_back(level.screws[screw].others[0]);
        order.push_back(screw);
    }
    return order;
}

/// Empties the blocks back onto the art, last screw first: the colouring in which the row is never needed.
void ColorBackwards(LevelFile& level, std::vector<int> order, int stars, platform::Random& random) {
    std::set<size_t> starBlocks;
    while (std::ssize(starBlocks) < std::min<int>(stars, level.blocks.size()))
        starBlocks.insert(random.Range(0, int(level.blocks.size())));

    for (size_t i = level.blocks.size(); i-- > 0;) {
        LevelBlock& block = level.blocks[i];
        if (starBlocks.contains(i)) block.starHoles[random.Range(0, int(block.starHoles.size()))] = true;
        for (bool star : block.starHoles) {
            level.screws[order.back()].color = block.color;
            level.screws[order.back()].star = star;
            order.pop_back();
        }
    }
}

/// Changes a colouring by swaps that leave the solution winning.
class Recolorer {
public:
    Recolorer(LevelFile& level, const Cover& cover, int mostHeld, platform::Random& random)
        : level(level), cover(cover), order(ScrewsInOrder(level)), mostHeld(mostHeld), random(random) {}

    bool SolutionWins() const { return Model(level, cover).SolutionWins(mostHeld); }

    /// Swaps two screws' colours, and answers false if it found no two that can be swapped.
    bool SwapAny() {
        constexpr int kTries = 50;
        for (int i = 0; i < kTries; ++i) {
            const int count = int(order.size());
            const int place = random.Range(0, count - 1);
            first = order[place];
            second = order[random.Range(place + 1, std::min(place + kSwapReach, count))];
            if (level.screws[first].color == level.screws[second].color) continue;
            SwapAgain();
            if (SolutionWins()) return true;
            SwapAgain();
        }
        return false;
    }

    /// Takes the last swap back.
    void SwapAgain() {
        std::swap(level.screws[first].color, level.screws[second].color);
        std::swap(level.screws[first].star, level.screws[second].star);
    }

private:
    LevelFile& level;
    const Cover& cover;
    std::vector<int> order;
    int mostHeld;
    platform::Random& random;
    int first = 0;
    int second = 0;
};

/// A star is hard to make out under ice or a padlock, and a level with stars should show one from the start.
bool HidesItsStars(const LevelFile& level, const Cover& cover) {
    Screws stars;
    Screws dressed;
    for (int i : cover.all) {
        const LevelScrew& screw = level.screws[i];
        if (screw.star) stars.Add(i);
        if (screw.trait != ScrewTrait::None) dressed.Add(i);
        if (screw.trait == ScrewTrait::Key) dressed.Add(screw.others[0]);
    }
    return (stars & dressed).Any() || (stars.Any() && !(stars & cover.Uncovered(cover.all)).Any());
}

} // namespace

std::optional<float> ColorLevel(LevelFile& level, const Cover& cover, const Recipe& recipe,
                                platform::Random& random) {
    level.blocks = DrawBlocks(recipe, random);
    ColorBackwards(level, ScrewsInOrder(level), recipe.stars, random);

    // Only the hardest levels may need the row filled to its last safe hole.
    Recolorer recolorer(level, cover, recipe.winRate < 0.3f ? 4 : 3, random);
    if (!recolorer.SolutionWins()) return std::nullopt;
    for (int i = 0; i < recipe.screws / 2; ++i) recolorer.SwapAny();

    const uint64_t seed = random.Next();
    const auto missIn = [&](int games) {
        return std::abs(Model(level, cover).CarelessWinRate(games, seed) - recipe.winRate) +
               HidesItsStars(level, cover);
    };
    float miss = missIn(kGamesPerStep);
    for (int step = 0; step < kTuningSteps && miss > kRateTolerance / 2 && recolorer.SwapAny(); ++step) {
        if (const float newMiss = missIn(kGamesPerStep); newMiss <= miss) {
            miss = newMiss;
        } else {
            recolorer.SwapAgain();
        }
    }
    return missIn(kGamesToConfirm);
}

} // namespace levels
