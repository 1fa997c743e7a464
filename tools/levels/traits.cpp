#include "levels/traits.h"

#include "engine/math/polygon.h"

namespace levels {
namespace {

/// Ice, padlocks and bombs are wider than a screw.
constexpr float kTraitSpacing = 0.3f;
constexpr float kShortestTie = 0.38f;
constexpr float kLongestTie = 0.95f;
/// A rope or chain stays this far from the centres of other screws in view.
constexpr float kTieClearance = 0.15f;
constexpr int kShortestFuse = 4;
constexpr int kLongestFuse = 9;
/// Moves that a bomb forgives beyond what the solution needs.
constexpr int kSpareFuse = 2;
/// Levels up to this size introduce special screws, so they show them from the start.
constexpr int kSmallLevel = 18;

int Wanted(const Recipe& recipe, ScrewTrait trait) {
    return recipe.traits.contains(trait) ? recipe.traits.at(trait) : 0;
}

/// The screws that have no trait and no part in another's.
Screws Plain(const LevelFile& level, const Cover& cover) {
    Screws plain = cover.all;
    for (int i : cover.all) {
        if (level.screws[i].trait != ScrewTrait::None) plain.Remove(i);
        for (int other : level.screws[i].others) plain.Remove(other);
    }
    return plain;
}

/// The plain screws that are far enough from the special ones to become special themselves.
Screws Vacant(const LevelFile& level, const Cover& cover) {
    const Screws plain = Plain(level, cover);
    Screws vacant = plain;
    for (int special : cover.all - plain) {
        for (int i : plain) {
            if (glm::distance(level.screws[i].position, level.screws[special].position) < kTraitSpacing)
                vacant.Remove(i);
        }
    }
    return vacant;
}

bool CanTie(const LevelFile& level, int first, int second, const Screws& inView) {
    const Vec2 from = level.screws[first].position;
    const Vec2 to = level.screws[second].position;
    for (int other : inView) {
        const bool isEnd = other == first || other == second;
        if (!isEnd && DistanceToSegment(level.screws[other].position, from, to) < kTieClearance) return false;
    }
    return glm::distance(from, to) >= kShortestTie && glm::distance(from, to) <= kLongestTie;
}

bool Tie(LevelFile& level, const Cover& cover, ScrewTrait trait, platform::Random& random) {
    const Screws inView = cover.Uncovered(cover.all);
    const Screws candidates = Vacant(level, cover) & inView;
    if (!candidates.Any()) return false;
    const int index = candidates.Pick(random);
    LevelScrew& screw = level.screws[index];

    Screws partners;
    for (int other : candidates) {
        if (trait == ScrewTrait::Key ? level.screws[other].plate != screw.plate
                                     : CanTie(level, index, other, inView))
            partners.Add(other);
    }
    if (!partners.Any()) return false;
    const int partner = partners.Pick(random);
    partners.Remove(partner);
    screw.trait = trait;
    screw.others = {partner};
    if (trait == ScrewTrait::Chain && partners.Any() && random.Range(0, 2) == 0)
        screw.others.push_back(partners.Pick(random));
    if (trait == ScrewTrait::Tangle) {
        level.screws[partner].trait = trait;
        level.screws[partner].others = {index};
    }
    return true;
}

/// How many moves a screw sees uncovered before its own turn: at least and at most.
struct Exposure {
    int least = 0;
    int most = 0;
};

Exposure ExposureOf(int screw, const std::vector<Move>& order) {
    Exposure exposure;
    for (auto move = order.begin(); move->screw != screw; ++move) {
        exposure.least += move->surelyUncovered.Has(screw);
        exposure.most += move->possiblyUncovered.Has(screw);
    }
    return exposure;
}

/// The other moves that are left in any order of play once the screw is uncovered. A longer fuse could
/// leave the bomb as the only screw to tap, which loses the level for no reason that a player can see.
int MovesSureToRemain(const LevelFile& level, const Cover& cover, int screw) {
    Screws remaining = Plain(level, cover) - cover.plates[level.screws[screw].plate].behind;
    if (cover.Uncovered(cover.all).Has(screw)) remaining |= Plain(level, cover) & cover.Uncovered(cover.all);
    for (const Cover::Plate& plate : cover.plates) {
        if (plate.atRest.Has(screw)) remaining = remaining & plate.atRest;
    }
    remaining.Remove(screw);
    return remaining.Count();
}

/// The screw with the trait set so that the order still works, if there is such a setting.
std::optional<LevelScrew> Fit(const LevelFile& level, const Cover& cover, int index, ScrewTrait trait,
                              Exposure exposure) {
    LevelScrew screw = level.screws[index];
    screw.trait = trait;
    bool fits = false;
    if (trait == ScrewTrait::Ice) {
        screw.count = kMostIcePieces;
        fits = exposure.least >= screw.count;
    } else if (trait == ScrewTrait::Hatch) {
        screw.open = exposure.least % 2 == 0;
        fits = exposure.least == exposure.most && exposure.least > 0;
    } else {
        screw.count = std::max(kShortestFuse, exposure.most + 1 + kSpareFuse);
        fits = exposure.most > 0 &&
               screw.count <= std::min(kLongestFuse, MovesSureToRemain(level, cover, index));
    }
    return fits ? std::optional(screw) : std::nullopt;
}

} // namespace

bool TieScrews(LevelFile& level, const Cover& cover, const Recipe& recipe, platform::Random& random) {
    for (ScrewTrait trait : {ScrewTrait::Tangle, ScrewTrait::Chain, ScrewTrait::Key}) {
        for (int i = 0; i < Wanted(recipe, trait); ++i) {
            if (!Tie(level, cover, trait, random)) return false;
        }
    }
    return true;
}

bool AddCountingTraits(LevelFile& level, const Cover& cover, const Recipe& recipe,
                       const std::vector<Move>& order, platform::Random& random) {
    const Screws eligible = recipe.screws <= kSmallLevel ? cover.Uncovered(cover.all) : cover.all;
    // Bombs come last, as their fuses depend on how many plain screws there are.
    for (ScrewTrait trait : {ScrewTrait::Hatch, ScrewTrait::Ice, ScrewTrait::Bomb}) {
        for (int i = 0; i < Wanted(recipe, trait); ++i) {
            std::vector<std::pair<int, LevelScrew>> options;
            for (int index : Vacant(level, cover) & eligible) {
                if (const auto screw = Fit(level, cover, index, trait, ExposureOf(index, order)))
                    options.emplace_back(index, *screw);
            }
            if (options.empty()) return false;
            const auto& [index, screw] = random.Pick(options);
            level.screws[index] = screw;
        }
    }
    return true;
}

} // namespace levels
