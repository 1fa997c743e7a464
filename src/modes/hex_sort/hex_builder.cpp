/*
 * Turns a parsed level into scene objects: a board with one child per hole, its clock and the
 * hidden tutorial. The holes keep the level's order in the board's list, because the solution
 * names them by index. The starting count of completed holes is taken here, and from then on the
 * board keeps it. The input and the boosters are added apart from any level and find the current
 * board when they are used.
 */
#include "modes/hex_sort/hex_builder.h"

#include <algorithm>

#include "core/scene/layers.h"
#include "core/scene/player_controller.h"
#include "engine/physics/collider_2d.h"
#include "modes/common/level_widgets.h"
#include "modes/hex_sort/booster_daily_controller.h"
#include "modes/hex_sort/dc_hex_sort_hole.h"
#include "modes/hex_sort/dc_hex_sort_interactor.h"
#include "modes/hex_sort/dc_hex_sort_timer.h"
#include "modes/hex_sort/dc_hex_sort_tutorial.h"
#include "modes/hex_sort/hex_level.h"
#include "modes/hex_sort/hex_tile.h"
#include "puzzle/build/level_frame.h"
#include "puzzle/commands/screw.h"

namespace game {
namespace {

/// Between the info bar and the line over the boosters.
constexpr Vec3 kBoardCenter{0, 0.25f, 2};
constexpr Vec2 kBoardSize{2.5f, 2.55f};
constexpr float kLargestScale = 1.5f;
/// Most of a tile lifts its screw, not the head alone.
constexpr float kScrewReach = 0.14f;

Vec2 PlaceOf(const HexLevel::Hole& hole) {
    // Columns count half tiles, so neighbours in a row are two columns, or 0.32, apart. The next
    // row lies one column across (0.16) and 0.277 down, which is again 0.32 from centre to centre.
    constexpr Vec2 kStep{HexTile::kPitch / 2, -HexTile::kPitch * 0.866f};
    return Vec2(hole.column, hole.row) * kStep;
}

DCHexSortHole& BuildHole(Object& object, const HexLevel::Hole& source) {
    object.SetLayer(layers::kHole).tag = tags::kFill;
    // A full pitch wide, so the colliders of neighbouring tiles meet and leave no gap along their
    // sides.
    object.Add<PolygonCollider2D>(HexTile::Outline(HexTile::kPitch));
    auto& hole = object.Add<DCHexSortHole>(source.color);
    if (source.screw) {
        // Set directly, not through AddScrew, since the screw is created under the seat already.
        hole.currentScrew = hole.holeTransform.CreateChild("Screw").Add<DCHexSortScrew>(*source.screw);
        hole.currentScrew->baseScrew.M_Collider.SetRadius(kScrewReach);
    }
    // Added last, because the tile's constructor reads currentScrew for its ring and its completed
    // state.
    object.Add<HexTile>(hole);
    return hole;
}

void BuildHoles(DCHexSortManager& board, const std::vector<HexLevel::Hole>& holes) {
    // Starts from the first hole, so the list must not be empty; ParseHexLevel sees to that by
    // demanding a free hole.
    Bounds2 centers{PlaceOf(holes.front()), PlaceOf(holes.front())};
    for (const HexLevel::Hole& hole : holes)
        centers = {glm::min(centers.min, PlaceOf(hole)), glm::max(centers.max, PlaceOf(hole))};
    // The centres leave out the outer halves of the edge tiles, so 1.3 pitches are added. Seven
    // tiles in a row span 1.92 + 0.416 = 2.336, which allows a scale of 2.5 / 2.336, about 1.07.
    const Vec2 fit = kBoardSize / (centers.Size() + HexTile::kPitch * 1.3f);
    board.object.SetPosition(kBoardCenter).SetLocalScale(std::min({fit.x, fit.y, kLargestScale}));

    for (const HexLevel::Hole& source : holes) {
        Object& object =
            board.object.CreateChild("Hole").SetLocalPosition({PlaceOf(source) - centers.Center(), 0});
        // Raises the count directly, since AddCompletion could start the wait for a win while the
        // board is still being filled.
        if (board.holes.emplace_back(BuildHole(object, source))->IsScrewSameColor()) ++board.completedCount;
    }
}

} // namespace

void BuildHexSort(Scene& scene, const HexLevel& level) {
    const HoldHooks hold;
    BuildLevelFrame(scene, kBoardCenter.y);
    auto& board = scene.Create("Board").Add<DCHexSortManager>();
    BuildHoles(board, level.holes);
    board.solution = level.solution;
    auto& timer = scene.Create("Timer").Add<DCHexSortTimer>(level.duration);

    Object& overlay = AddPlayOverlay(scene, "HexSortOverlay");
    overlay.MoveToFront();
    board.tutorialCanvas = AddChild<DCHexSortTutorial>(overlay, "tutorialCanvas").Stretch().Hidden().object;
    timer.lesson = board.tutorialCanvas;
}

void BuildHexSortServices(Scene& mainScene) {
    PlayerController::Instance()->PlayerInteractor[PlayerController::kDailyInput]->Add<DCHexSortInteractor>();
    mainScene.Create("BoosterDaily").Add<BoosterDailyController>();
}

} // namespace game
