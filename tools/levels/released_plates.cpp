#include "levels/released_plates.h"

#include <algorithm>

#include "drive/driver.h"
#include "engine/math/polygon.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "levels/level_folder.h"
#include "levels/real_game.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/level/layout.h"
#include "puzzle/physics/bar_skin.h"
#include "puzzle/physics/physic_mechanic.h"

namespace levels {
namespace {

using namespace game;

/// A swinging plate comes to rest in about six and a half seconds.
constexpr double kHangSeconds = 7;
/// A released plate leaves the view in about a second; one still in it after this has come to rest.
constexpr double kFallSeconds = 12;

void PullOut(BroxScrew& screw) {
    // As a move does: the screw stops the plates of its depth no more, and its ring lets go.
    screw.M_Collider.SetEnabled(false);
    IPhysicMechanic::Current()->CheckReleaseRing(screw.object.Position(), screw.LayerRing());
}

/// Where the plate's outline now lies.
std::vector<Vec2> OutlineNow(const LevelPlate& plate, const BarSkin& bar) {
    const Vec2 center = BoundsOf(plate.outline).Center();
    std::vector<Vec2> outline;
    for (Vec2 corner : plate.outline)
        outline.push_back(Vec2(bar.bar->object.ToWorld(Vec3(corner - center, 0))));
    return outline;
}

bool IsInView(const std::vector<Vec2>& outline) {
    const Bounds2 bounds = BoundsOf(outline);
    const Bounds2 view{{-layout::kViewWidth / 2, -layout::kViewHeight / 2},
                       {layout::kViewWidth / 2, layout::kViewHeight / 2}};
    return !view.Intersection(bounds).IsEmpty();
}

/// The plates of its layer that the resting plate lies on.
std::string Supports(const LevelFile& file, const std::vector<Ref<BarSkin>>& plates, int plate,
                     const std::vector<Vec2>& outline) {
    constexpr float kTouch = 0.03f;
    std::string supports;
    for (int other = 0; other < std::ssize(file.plates); ++other) {
        const BarSkin* bar = other == plate ? nullptr : plates[other].Get();
        if (!bar || file.plates[other].layer != file.plates[plate].layer) continue;
        const std::vector<Vec2> under = OutlineNow(file.plates[other], *bar);
        const auto near = [](const std::vector<Vec2>& from, const std::vector<Vec2>& to) {
            return std::ranges::any_of(from,
                                       [&](Vec2 corner) { return SignedDistance(to, corner) < kTouch; });
        };
        if (near(outline, under) || near(under, outline)) supports += fmt::format(" {}", other);
    }
    return supports.empty() ? "" : " on plate" + supports;
}

} // namespace

std::vector<Release> ReleasesOf(int level) {
    const LevelFile file = LoadLevel(level);
    std::vector<Release> releases;
    for (int plate = 0; plate < std::ssize(file.plates); ++plate) {
        std::vector<int> screws;
        for (int i = 0; i < std::ssize(file.screws); ++i) {
            if (file.screws[i].plate == plate) screws.push_back(i);
        }
        if (screws.empty()) continue;
        releases.push_back({plate});
        if (screws.size() == 1) continue;
        for (int screw : screws) releases.push_back({plate, screw});
    }
    return releases;
}

std::string DropPlate(int level, const Release& release, const std::string& dataFolder) {
    const LevelFile file = LoadLevel(level);
    Driver driver({.dataFolder = dataFolder});
    EnterLevel(driver, level);
    BroxController& board = *BroxController::Instance();
    // A combo dash hides its back layers, whose plates collide once they are shown.
    for (BarSkin* bar : board.allBar) bar->SetVisual(true);
    for (BroxScrew* screw : board.allScrew) screw->SetVisual(true);
    // The board forgets a plate that has fallen, and the plane below the view takes it away.
    const std::vector<Ref<BarSkin>> plates = board.allBar;
    const Ref<BarSkin>& plate = plates.at(release.plate);

    const auto pullOut = [&](bool lastToo) {
        for (int i = 0; i < std::ssize(file.screws); ++i) {
            if (file.screws[i].plate == release.plate && (lastToo || i != release.lastScrew))
                PullOut(*board.allScrew[i]);
        }
    };
    if (release.lastScrew >= 0) {
        pullOut(false);
        driver.Wait(kHangSeconds);
    }
    pullOut(true);
    driver.Wait(kFallSeconds);

    if (!plate) return "";
    const std::vector<Vec2> outline = OutlineNow(file.plates[release.plate], *plate);
    if (!IsInView(outline)) return "";
    const Vec2 center = Centroid(outline);
    return fmt::format("plate {} rests at ({:.2f}, {:.2f}){}", release.plate, center.x, center.y,
                       Supports(file, plates, release.plate, outline));
}

} // namespace levels
