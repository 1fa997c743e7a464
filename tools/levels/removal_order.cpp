#include "levels/removal_order.h"

namespace levels {
namespace {

/// The most moves that a quick player makes while a plate falls out of view or a padlock opens.
constexpr int kMovesToSettle = 4;
/// How often the order stays with the plate that it is at, as a player would.
constexpr float kFinishPlateChance = 0.35f;

/// Takes a level apart, assuming the worst of every plate that moves.
class Dismantler {
public:
    Dismantler(const LevelFile& level, const Cover& cover)
        : level(level),
          cover(cover),
          left(cover.all),
          settledAt(level.plates.size()),
          unlockedAt(level.screws.size()) {
        for (const LevelScrew& screw : level.screws) {
            if (screw.trait == ScrewTrait::Key) unlockedAt[screw.others[0]] = Screws::kCapacity;
        }
    }

    std::optional<std::vector<Move>> Run(platform::Random& random) {
        while (left.Any()) {
            const Obstruction obstruction = Survey();
            const Screws possible = cover.Revealed(left) - obstruction.fixed;
            const Screws inTime = possible - obstruction.loose;
            const Screws sure = inTime - obstruction.passing;

            // A screw that a plate is still passing only makes the player wait, so it will do if need be.
            Screws choice = Takeable(sure).Any() ? Takeable(sure) : Takeable(inTime);
            if (!choice.Any()) return std::nullopt;
            if (!moves.empty() && random.Value() < kFinishPlateChance) {
                const Screws samePlate = choice & cover.plates[level.screws[moves.back().screw].plate].screws;
                if (samePlate.Any()) choice = samePlate;
            }
            moves.push_back({choice.Pick(random), sure, possible});
            Tap(moves.back().screw);
        }
        return moves;
    }

private:
    /// Screws that are under a fixed plate, may be under one that swings or has landed, or may be passed
    /// by a falling one.
    struct Obstruction {
        Screws fixed;
        Screws loose;
        Screws passing;
    };

    int Now() const { return int(moves.size()); }

    Obstruction Survey() {
        Obstruction found;
        for (size_t i = 0; i < cover.plates.size(); ++i) {
            const Cover::Plate& plate = cover.plates[i];
            const Screws holding = plate.screws & left;
            if (holding.IsSingle()) {
                found.loose |= cover.pivots[*holding].swinging;
            } else if (holding.Any()) {
                found.fixed |= plate.atRest;
            } else if ((plate.obstacles & left).Any()) {
                found.loose |= plate.behind;
            } else {
                if (Now() < settledAt[i]) found.passing |= plate.falling;
                continue;
            }
            settledAt[i] = Now() + 1 + kMovesToSettle;
        }
        return found;
    }

    Screws Takeable(const Screws& uncovered) const {
        Screws takeable;
        for (int i : uncovered) {
            const LevelScrew& screw = level.screws[i];
            const auto holdsBack = [&](int other) {
                return screw.trait == ScrewTrait::Chain
                           ? left.Has(other)
                           : screw.trait == ScrewTrait::Tangle && !uncovered.Has(other);
            };
            if (Now() >= unlockedAt[i] && std::none_of(screw.others.begin(), screw.others.end(), holdsBack))
                takeable.Add(i);
        }
        return takeable;
    }

    void Tap(int index) {
        const LevelScrew& screw = level.screws[index];
        left.Remove(index);
        if (screw.trait == ScrewTrait::Tangle) left.Remove(screw.others[0]);
        if (screw.trait == ScrewTrait::Key) unlockedAt[screw.others[0]] = Now() + kMovesToSettle;
    }

    const LevelFile& level;
    const Cover& cover;
    Screws left;
    std::vector<Move> moves;
    /// The move by which each plate has left the view, and by which each screw has lost its padlock.
    std::vector<int> settledAt;
    std::vector<int> unlockedAt;
};

} // namespace

std::optional<std::vector<Move>> DrawRemovalOrder(const LevelFile& level, const Cover& cover,
                                                  platform::Random& random) {
    return Dismantler(level, cover).Run(random);
}

} // namespace levels
