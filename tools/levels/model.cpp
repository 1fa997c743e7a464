/*
 * Plays a level as plain state changes, once along its stored solution or many times with random
 * choices. The constructor turns the level into lookups by screw and by block that then stay
 * fixed; all that changes lives in the Game value made by Start. A turn works out the uncovered
 * screws, narrows them to the tappable ones and hands one to Tap, which fills the head block or
 * the row and then moves the queue on. Both steps need the same uncovered set, taken before the
 * screw goes.
 */
#include "levels/model.h"

#include "puzzle/level/layout.h"

namespace levels {
namespace {

// Each colour has two sorts, the plain one even and the star one odd: the colour at index 2 gives
// 4, or 5 with a star.
int SortOf(Color color, bool star) {
    int index = 0;
    while (!(layout::kScrewColors.at(index).color == color)) ++index;
    return 2 * index + star;
}

} // namespace

Model::Model(const LevelFile& level, const Cover& cover)
    : level(level), cover(cover), locks(level.screws.size()) {
    for (int i : cover.all) {
        const LevelScrew& screw = level.screws[i];
        // Filled in loop order but read by screw index, so cover.all must run through 0, 1, 2 and
        // so on without a gap.
        sorts.push_back(SortOf(screw.color, screw.star));
        if (screw.trait != ScrewTrait::None) special.Add(i);
        if (screw.trait == ScrewTrait::Bomb) bombs.Add(i);
        for (int other : screw.others) {
            if (screw.trait == ScrewTrait::Chain) locks[i].Add(other);
            if (screw.trait == ScrewTrait::Key) {
                locks[other].Add(i);
                // Tappable tests only the special screws, so a locked screw without a trait of its
                // own must be added here.
                special.Add(other);
            }
        }
    }
    for (const LevelBlock& block : level.blocks) {
        Tally& holes = blocks.emplace_back();
        for (bool star : block.starHoles) ++holes[SortOf(block.color, star)];
    }
}

bool Model::SolutionWins(int mostHeld) const {
    Game game = Start();
    for (int screw : level.solution) {
        const Screws uncovered = cover.Uncovered(game.left);
        if (!Tappable(game, uncovered).Has(screw)) return false;
        // While a block flies out both of a pair go to the row, so it must have room for them.
        if (level.screws[screw].trait == ScrewTrait::Tangle && game.heldCount > layout::kRowHoles - 2)
            return false;
        Tap(game, screw, uncovered);
        // Checked after the queue has advanced, so screws that the next block takes from the row
        // at once do not count.
        if (IsLost(game) || game.heldCount > mostHeld) return false;
    }
    return !game.left.Any();
}

float Model::CarelessWinRate(int games, uint64_t seed) const {
    platform::Random seeds(seed);
    int wins = 0;
    for (int i = 0; i < games; ++i) {
        platform::Random random = seeds.Fork();
        wins += CarelessPlayerWins(random);
    }
    return float(wins) / games;
}

bool Model::CarelessPlayerWins(platform::Random& random) const {
    Game game = Start();
    while (game.left.Any()) {
        const Screws uncovered = cover.Uncovered(game.left);
        const Screws tappable = Tappable(game, uncovered);
        if (!tappable.Any()) return false;
        Screws matching;
        for (int screw : tappable) {
            if (game.headHoles[sorts[screw]] > 0) matching.Add(screw);
        }
        Tap(game, (matching.Any() ? matching : tappable).Pick(random), uncovered);
        if (IsLost(game)) return false;
    }
    return true;
}

Model::Game Model::Start() const {
    // Head -1 with no holes left makes AdvanceQueue bring up block 0.
    Game game{.left = cover.all, .head = -1};
    AdvanceQueue(game);
    return game;
}

bool Model::IsLost(const Game& game) const {
    return game.exploded || game.heldCount >= layout::kRowHoles;
}

Screws Model::Tappable(const Game& game, const Screws& uncovered) const {
    Screws tappable = uncovered;
    for (int screw : uncovered& special) {
        if (!IsReleased(game, screw, uncovered)) tappable.Remove(screw);
    }
    // The board gives a level up when nothing but bombs can be tapped.
    return (tappable - bombs).Any() ? tappable : Screws{};
}

bool Model::IsReleased(const Game& game, int index, const Screws& uncovered) const {
    const LevelScrew& screw = level.screws[index];
    switch (screw.trait) {
        case ScrewTrait::Ice:
            return game.movesSeen[index] >= screw.count;
        case ScrewTrait::Hatch:
            return screw.open == (game.movesSeen[index] % 2 == 0);
        case ScrewTrait::Tangle: {
            const int partner = screw.others[0];
            // One free hole in the row and one in the head block for the partner make 2, just
            // enough for the pair.
            const int room = layout::kRowHoles - game.heldCount + game.headHoles[sorts[index]] +
                             game.headHoles[sorts[partner]];
            return uncovered.Has(partner) && room > 1;
        }
        default:
            return !(locks[index] & game.left).Any();
    }
}

void Model::Tap(Game& game, int screw, const Screws& uncovered) const {
    for (int watcher : uncovered& special) {
        // A bomb does not see the tap that takes it: at count 3 with 2 seen it can still be
        // removed, while a tap elsewhere explodes it.
        if (watcher == screw) continue;
        ++game.movesSeen[watcher];
        if (bombs.Has(watcher) && game.movesSeen[watcher] >= level.screws[watcher].count)
            game.exploded = true;
    }
    if (level.screws[screw].trait == ScrewTrait::Tangle) Take(game, level.screws[screw].others[0]);
    Take(game, screw);
    AdvanceQueue(game);
}

void Model::Take(Game& game, int screw) const {
    game.left.Remove(screw);
    const int sort = sorts[screw];
    if (game.headHoles[sort] > 0) {
        --game.headHoles[sort];
        --game.headHolesLeft;
    } else {
        ++game.held[sort];
        ++game.heldCount;
    }
}

void Model::AdvanceQueue(Game& game) const {
    // A loop, because the row may fill a whole block as it arrives. With 3 held of a sort and a
    // block whose only holes are 2 of that sort, 2 move, 1 stays held and the next block comes up.
    while (game.headHolesLeft == 0 && game.head + 1 < std::ssize(blocks)) {
        game.headHoles = blocks[++game.head];
        for (size_t sort = 0; sort < game.held.size(); ++sort) {
            const int8_t moved = std::min(game.held[sort], game.headHoles[sort]);
            game.held[sort] -= moved;
            game.heldCount -= moved;
            game.headHoles[sort] -= moved;
            game.headHolesLeft += game.headHoles[sort];
        }
    }
}

} // namespace levels
