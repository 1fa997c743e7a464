/*
 * Checks a finished level against the rules of the puzzle and throws at the first one broken,
 * putting the level's name before the reason. The checks go from single plates and screws to the
 * level as a whole: colour counts, screws that could never come free, and the solution. Their
 * order matters, because the later ones use plate and screw indices that the earlier ones have
 * proved valid.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/math/polygon.h"
#include "puzzle/level/layout.h"
#include "puzzle/level/level_file.h"

namespace game {
namespace {

/// Room for the rounding of a file's numbers.
constexpr float kSlack = 0.02f;

/// The checks of one level; the first that fails refuses it.
class Validator {
public:
    // Keeps a view of the name and a reference to the level, so both must outlive the validator.
    Validator(std::string_view name, const LevelFile& level) : name(name), level(level) {}

    void Run() const {
        // Plates need no such test: without them, the first screw fails for having no plate.
        Require(!level.screws.empty(), "it has no screws");
        for (int i = 0; i < PlateCount(); ++i) CheckPlate(i);
        for (int i = 0; i < ScrewCount(); ++i) CheckScrew(i);
        for (int i = 0; i < ScrewCount(); ++i) CheckTrait(i);
        CheckBlocks();
        // Must follow CheckScrew and CheckTrait, since it indexes by each screw's plate and by its
        // others without testing them.
        CheckNothingBlocksInACircle();
        CheckSolution();
        CheckKind();
    }

private:
    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) const {
        // The text is formatted only on failure, but the arguments are evaluated either way, so
        // they must be valid even when the rule holds.
        if (!holds)
            throw ContentError(fmt::format("{}: {}", name, fmt::format(reason, std::forward<Args>(args)...)));
    }

    int PlateCount() const { return int(level.plates.size()); }
    int ScrewCount() const { return int(level.screws.size()); }
    bool IsScrew(int index) const { return index >= 0 && index < ScrewCount(); }

    static bool IsSound(const std::vector<Vec2>& outline) {
        return outline.size() >= 3 && !CrossesItself(outline);
    }

    void CheckPlate(int index) const {
        const LevelPlate& plate = level.plates[index];
        Require(plate.layer >= 0 && plate.layer < layout::kLayerCount, "plate {} has no layer from 0 to 7",
                index);
        Require(IsSound(plate.outline), "the outline of plate {} is empty or crosses itself", index);
        for (const LevelPaint& paint : plate.paint) {
            Require(IsSound(paint.outline), "paint \"{}\" is empty or crosses itself", paint.shape);
        }
        const Bounds2 bounds = BoundsOf(plate.outline);
        // The bounds are shrunk by the slack before the test. With the area's left edge at -1.25,
        // a plate that reaches -1.26 is tested at -1.24 and passes, while one that reaches -1.28
        // is tested at -1.26 and fails.
        Require(
            layout::kArtArea.Contains(bounds.min + kSlack) && layout::kArtArea.Contains(bounds.max - kSlack),
            "plate {} leaves the play area", index);
        // CheckNothingBlocksInACircle takes a plate with no screws left as gone, so one that never
        // had any would wrongly count as cleared from the start.
        Require(
            std::any_of(level.screws.begin(), level.screws.end(), [&](auto& s) { return s.plate == index; }),
            "plate {} has no screw", index);
        // Looking only at earlier plates tests each pair once, and their outlines have already
        // passed. Plates on different layers may overlap.
        for (int other = 0; other < index; ++other) {
            Require(level.plates[other].layer != plate.layer ||
                        !PolygonsOverlap(level.plates[other].outline, plate.outline),
                    "plates {} and {} overlap on one layer", other, index);
        }
    }

    void CheckScrew(int index) const {
        const LevelScrew& screw = level.screws[index];
        Require(screw.plate >= 0 && screw.plate < PlateCount(), "screw {} has no plate", index);
        // The distance is negative inside the outline, so a centre exactly on the edge is refused.
        // The screw's rim may reach past the plate.
        Require(SignedDistance(level.plates[screw.plate].outline, screw.position) < 0,
                "screw {} lies off its plate", index);
        for (int other = 0; other < index; ++other) {
            // Holds across all layers. The least distance of 0.14 is below the screw's width of
            // 0.2, so two screws may overlap, but not at 0.13.
            Require(
                glm::distance(level.screws[other].position, screw.position) >= layout::kLeastScrewDistance,
                "screws {} and {} are too close", other, index);
        }
    }

    void CheckTrait(int index) const {
        const LevelScrew& screw = level.screws[index];
        // Each entry must be another existing screw, named once: a chain of {3, 3} fails because 3
        // is counted twice. The cases below can then use the entries as indices.
        for (int other : screw.others) {
            Require(IsScrew(other) && other != index &&
                        std::count(screw.others.begin(), screw.others.end(), other) == 1,
                    "screw {} cannot be tied to screw {}", index, other);
        }
        switch (screw.trait) {
            case ScrewTrait::Bomb:
                Require(screw.count >= 1, "the bomb of screw {} has no fuse", index);
                break;
            case ScrewTrait::Ice:
                Require(screw.count >= 1 && screw.count <= kMostIcePieces,
                        "the ice of screw {} must have 1 to {} pieces", index, kMostIcePieces);
                break;
            case ScrewTrait::Chain:
                Require(!screw.others.empty(), "the chain of screw {} leads nowhere", index);
                break;
            case ScrewTrait::Key:
                // ReadScrew gives a key exactly one entry. FindBlockers relies on the padlocked
                // screw having no trait.
                Require(level.screws[screw.others.at(0)].trait == ScrewTrait::None,
                        "the padlock of screw {} lies on a special screw", index);
                break;
            case ScrewTrait::Tangle: {
                const LevelScrew& partner = level.screws[screw.others.at(0)];
                // The tie must be mutual: if screw 2 names 5, then 5 must name 2. The trait is
                // tested first, so the partner's list is read only when it is a tangled screw.
                Require(partner.trait == ScrewTrait::Tangle && partner.others.at(0) == index,
                        "the partner of screw {} is not tangled with it", index);
                break;
            }
            case ScrewTrait::None:
            case ScrewTrait::Hatch:
                break;
        }
    }

    void CheckBlocks() const {
        for (size_t i = 0; i < level.blocks.size(); ++i) {
            const int holes = int(level.blocks[i].starHoles.size());
            Require(holes >= layout::kLeastBlockHoles && holes <= layout::kMostBlockHoles,
                    "block {} must have 2 to 4 holes", i);
        }
        for (const auto& [colorName, color] : layout::kScrewColors) {
            // Plain and star screws are balanced apart, and exactly. Three plain red screws fit
            // one red block "ooo", but with "oo*" the level fails, having 3 plain screws for 2
            // plain holes.
            for (bool star : {false, true}) {
                int screws = 0;
                int holes = 0;
                for (const LevelScrew& screw : level.screws)
                    screws += screw.color == color && screw.star == star;
                for (const LevelBlock& block : level.blocks) {
                    if (block.color == color)
                        holes += int(std::count(block.starHoles.begin(), block.starHoles.end(), star));
                }
                Require(screws == holes, "it has {} {}{} screws for {} holes", screws, colorName,
                        star ? " star" : "", holes);
            }
        }
    }

    /// What must go before a screw can.
    struct Blockers {
        std::vector<int> screws;
        // Plates that cover the screw from in front. Each stops blocking once its last screw has
        // gone.
        std::vector<int> plates;
    };

    std::vector<Blockers> FindBlockers() const {
        std::vector<Blockers> blockers(level.screws.size());
        for (int i = 0; i < ScrewCount(); ++i) {
            const LevelScrew& screw = level.screws[i];
            // The entry goes to the screw under the padlock, which has to wait for this key.
            if (screw.trait == ScrewTrait::Key) blockers[screw.others[0]].screws.push_back(i);
            // Assigning cannot lose a key's entry, because CheckTrait allows a padlock only on a
            // screw without a trait, and so never on a chained one.
            if (screw.trait == ScrewTrait::Chain) blockers[i].screws = screw.others;
            for (int p = 0; p < PlateCount(); ++p) {
                const LevelPlate& plate = level.plates[p];
                // Strictly in front, so a screw's own plate never blocks it. A plate counts even
                // if it only comes near the centre: one whose edge is 0.05 away covers the screw,
                // one at 0.07 does not.
                if (plate.layer > level.plates[screw.plate].layer &&
                    SignedDistance(plate.outline, screw.position) < layout::kCoverRadius) {
                    blockers[i].plates.push_back(p);
                }
            }
        }
        return blockers;
    }

    // Takes away free screws in rounds until a round removes none; what is left can never go.
    // Removing a screw only ever frees others, so the order does not affect the result. Two screws
    // chained to each other both stay, and the level is refused. Room in the blocks, bombs, ice
    // and hatches play no part here.
    void CheckNothingBlocksInACircle() const {
        const std::vector<Blockers> blockers = FindBlockers();
        std::vector<bool> gone(level.screws.size());
        std::vector<int> screwsLeft(level.plates.size());
        for (const LevelScrew& screw : level.screws) ++screwsLeft[screw.plate];
        const auto isFree = [&](int i) {
            const auto& [screws, plates] = blockers[i];
            return std::all_of(screws.begin(), screws.end(), [&](int s) { return gone[s]; }) &&
                   std::all_of(plates.begin(), plates.end(), [&](int p) { return screwsLeft[p] == 0; });
        };
        for (bool progress = true; progress;) {
            progress = false;
            for (int i = 0; i < ScrewCount(); ++i) {
                const LevelScrew& screw = level.screws[i];
                // A tangled pair leaves together, so both must be free: if one lies under a plate
                // that the other holds, neither can go. The partner is taken on its own turn, in
                // this round or the next.
                if (gone[i] || !isFree(i) || (screw.trait == ScrewTrait::Tangle && !isFree(screw.others[0])))
                    continue;
                gone[i] = progress = true;
                --screwsLeft[screw.plate];
            }
        }
        // Names the stuck screw with the lowest index, which may only be waiting for the real
        // knot.
        for (int i = 0; i < ScrewCount(); ++i) Require(gone[i], "screw {} can never be freed", i);
    }

    void CheckSolution() const {
        std::vector<int> taken(level.screws.size());
        for (int index : level.solution) {
            Require(IsScrew(index), "the solution names screw {}, which does not exist", index);
            ++taken[index];
            // The partner goes with the tapped screw and is counted here. If 1 and 2 are tangled,
            // a solution that lists both counts each twice and is refused.
            if (level.screws[index].trait == ScrewTrait::Tangle) ++taken[level.screws[index].others[0]];
        }
        // Only the counts are checked, not whether each screw is free when its turn comes.
        for (int i = 0; i < ScrewCount(); ++i)
            Require(taken[i] == 1, "the solution takes screw {} {} times", i, taken[i]);
    }

    void CheckKind() const {
        if (level.kind == BoardKind::Special)
            Require(!level.figure.empty(), "a special level needs a figure");
        // Applies to every kind of board, including those that do not require a figure.
        for (const LevelPaint& paint : level.figure) {
            Require(IsSound(paint.outline), "paint \"{}\" is empty or crosses itself", paint.shape);
        }
        // With more than three shown, the first cleared layer would reveal nothing.
        if (level.kind == BoardKind::ComboDash) {
            Require(level.shownLayers >= 1 && level.shownLayers <= 3,
                    "a combo-dash level shows 1 to 3 layers at the start");
        }
    }

    std::string_view name;
    const LevelFile& level;
};

} // namespace

void ValidateLevel(std::string_view name, const LevelFile& level) {
    Validator(name, level).Run();
}

} // namespace game
