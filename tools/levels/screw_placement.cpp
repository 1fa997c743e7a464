#include "levels/screw_placement.h"

#include <numeric>

#include "engine/math/polygon.h"
#include "levels/cover.h"
#include "levels/drawing.h"
#include "puzzle/level/layout.h"

namespace levels {
namespace {

constexpr float kGridStep = 0.02f;
/// From a screw's centre to the edge of its plate: what looks best, and the least on a narrow plate.
constexpr float kBestInset = 0.14f;
constexpr float kLeastInset = 0.075f;
/// The edge of a plate in front must not pass between these distances from a screw's centre.
constexpr float kPlainlyCovered = 0.0f;
constexpr float kPlainlyFree = 0.105f;
constexpr float kSpacingOnPlate = 0.225f;
constexpr float kSpacingAcrossPlates = 0.15f;
/// Covered screws make the puzzle and disturb the picture least.
constexpr float kCoveredAppeal = 1.55f;
/// A plate that reaches no further than this from its centre, such as an eye, looks best on one screw.
constexpr float kSmallPlateReach = 0.31f;
/// Screws keep further from a face than from other paint.
constexpr float kInkClearance = 0.14f;

/// A place where a screw could go.
struct Spot {
    Vec2 position;
    float appeal = 1;
    /// To the nearest screw so far: on any plate, and on the spot's own.
    float room = 1;
    float roomOnPlate = 3;

    bool IsOpen() const { return room >= kSpacingAcrossPlates && roomOnPlate >= kSpacingOnPlate; }
};

/// Places screws one at a time, each where there is most room.
class Placer {
public:
    explicit Placer(LevelFile& level) : level(level) {
        for (const LevelPlate& plate : level.plates) spots.push_back(FindSpots(plate));
    }

    void Run(int count) {
        PinEveryPlate();
        if (std::ssize(level.screws) > count)
            throw std::runtime_error(fmt::format("needs {} screws", level.screws.size()));
        while (std::ssize(level.screws) < count) AddWhereRoomiest();
        std::stable_sort(level.screws.begin(), level.screws.end(),
                         [](auto& a, auto& b) { return a.plate < b.plate; });
    }

private:
    /// Small plates have least choice, so they choose first; one that is left without room goes first in a
    /// new attempt.
    void PinEveryPlate() {
        std::vector<int> order(spots.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return spots[a].size() < spots[b].size(); });
        const std::vector<std::vector<Spot>> untouched = spots;
        for (size_t attempt = 0; attempt <= order.size(); ++attempt) {
            level.screws.clear();
            spots = untouched;
            const auto unpinned =
                std::find_if(order.begin(), order.end(), [&](int plate) { return !Pin(plate); });
            if (unpinned == order.end()) return;
            std::rotate(order.begin(), unpinned, unpinned + 1);
        }
        throw std::runtime_error("no room for a screw on " + level.plates[order.front()].shape);
    }

    /// 0 where no screw may go.
    float Appeal(const LevelPlate& plate, Vec2 position) const {
        const float inset = -SignedDistance(plate.outline, position);
        if (inset < kLeastInset) return 0;
        float appeal = std::min(inset / kBestInset, 1.0f);
        float paintFactor = 1;
        float coverFactor = 1;
        for (const LevelPlate& other : level.plates) {
            if (&other != &plate) {
                if (other.layer <= plate.layer) continue;
                const float distance = SignedDistance(other.outline, position);
                if (distance > kPlainlyCovered && distance < kPlainlyFree) return 0;
                if (distance > 0) continue;
                coverFactor = std::max(coverFactor,
                                       Lerp(1.0f, kCoveredAppeal, Clamp01(-distance / layout::kScrewRadius)));
            }
            for (const LevelPaint& paint : other.paint) {
                const float distance = SignedDistance(paint.outline, position);
                if (distance < layout::kScrewRadius) paintFactor = std::min(paintFactor, 0.6f);
                if (paint.color == kInk)
                    paintFactor = std::min(
                        paintFactor, Lerp(0.1f, 1.0f, std::pow(Clamp01(distance / kInkClearance), 3.0f)));
            }
        }
        return appeal * paintFactor * coverFactor;
    }

    std::vector<Spot> FindSpots(const LevelPlate& plate) const {
        const Bounds2 bounds = BoundsOf(plate.outline);
        std::vector<Spot> found;
        for (int y = RoundToInt(bounds.max.y / kGridStep); y * kGridStep > bounds.min.y; --y) {
            for (int x = RoundToInt(bounds.min.x / kGridStep); x * kGridStep < bounds.max.x; ++x) {
                const Vec2 position = Vec2{x, y} * kGridStep;
                if (const float appeal = Appeal(plate, position); appeal > 0)
                    found.push_back({position, appeal});
            }
        }
        return found;
    }

    template <class Score>
    const Spot* Best(int plate, Score score) const {
        const Spot* best = nullptr;
        float bestScore = 0;
        for (const Spot& spot : spots[plate]) {
            if (spot.IsOpen() && score(spot) > bestScore) {
                best = &spot;
                bestScore = score(spot);
            }
        }
        return best;
    }

    bool Pin(int plate) {
        const std::vector<Vec2>& outline = level.plates[plate].outline;
        const bool isSmall = Reach(outline, Centroid(outline)) < kSmallPlateReach;
        return (isSmall && HangFromOne(plate)) || PinWithTwo(plate) || HangFromOne(plate);
    }

    /// Two screws far apart, if the plate has room for them.
    bool PinWithTwo(int plate) {
        const auto farFrom = [&](Vec2 point, float least) {
            return Best(plate, [=](const Spot& spot) {
                const float distance = glm::distance(spot.position, point);
                return distance < least ? 0
                                        : distance * spot.appeal * spot.appeal * std::min(spot.room, 0.3f);
            });
        };
        const Spot* first = farFrom(Centroid(level.plates[plate].outline), 0);
        const Spot* second = first ? farFrom(first->position, kSpacingOnPlate) : nullptr;
        if (!second) return false;
        Add(plate, first->position);
        Add(plate, second->position);
        return true;
    }

    /// One screw straight above the centre of mass, where the plate hangs as it was drawn.
    bool HangFromOne(int plate) {
        const LevelPlate& hung = level.plates[plate];
        constexpr float kLeastLift = 0.015f;
        const Vec2 start = glm::round((Centroid(hung.outline) + Vec2{0, kLeastLift}) * 1000.0f) / 1000.0f;
        for (Vec2 position = start; PolygonContains(hung.outline, position); position.y += kGridStep) {
            const bool crowded =
                std::any_of(level.screws.begin(), level.screws.end(), [&](const LevelScrew& screw) {
                    return glm::distance(screw.position, position) < kSpacingAcrossPlates;
                });
            if (crowded || Appeal(hung, position) == 0) continue;
            Add(plate, position);
            spots[plate].clear();
            return true;
        }
        return false;
    }

    void AddWhereRoomiest() {
        const auto score = [](const Spot& spot) {
            return spot.appeal * (spot.room + 0.3f * std::min(spot.roomOnPlate, 0.7f));
        };
        const Spot* best = nullptr;
        int bestPlate = 0;
        for (int plate = 0; plate < std::ssize(spots); ++plate) {
            const Spot* spot = Best(plate, score);
            if (spot && (!best || score(*spot) > score(*best))) {
                best = spot;
                bestPlate = plate;
            }
        }
        if (!best) throw std::runtime_error(fmt::format("has room for only {} screws", level.screws.size()));
        Add(bestPlate, best->position);
    }

    void Add(int plate, Vec2 position) {
        level.screws.push_back({plate, position});
        for (int other = 0; other < std::ssize(spots); ++other) {
            for (Spot& spot : spots[other]) {
                const float distance = glm::distance(spot.position, position);
                spot.room = std::min(spot.room, distance);
                if (other == plate) spot.roomOnPlate = std::min(spot.roomOnPlate, distance);
            }
        }
    }

    LevelFile& level;
    /// By plate.
    std::vector<std::vector<Spot>> spots;
};

} // namespace

void PlaceScrews(LevelFile& level, int count) {
    Placer(level).Run(count);
}

} // namespace levels
