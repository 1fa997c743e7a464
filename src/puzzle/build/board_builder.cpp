/*
 * Assembles a level's board in a scene: frame, controller, holding row, queue, art, fall line, and
 * a tutorial hand or a timer. BuildBoard sets the order: the controller comes before the parts
 * that hang under it, the art before the lists and the solution that point into it, and the hiding
 * of back layers last, as it works on the finished plates and screws. Throughout, an index into
 * allBar or allScrew is also one into the level's plates or screws.
 */
#include "puzzle/build/board_builder.h"

#include <algorithm>
#include <set>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "modes/world/fall_back_plane.h"
#include "modes/world/world_api.h"
#include "puzzle/authoring/brox_extensions.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/board/brox_special_level_controller.h"
#include "puzzle/board/combo_dash_mode.h"
#include "puzzle/board/row_tray.h"
#include "puzzle/build/art_builder.h"
#include "puzzle/build/level_frame.h"
#include "puzzle/physics/bar_skin.h"
#include "puzzle/progress/timer.h"
#include "puzzle/tutorial/tutorial_controller.h"

namespace game {
namespace {

// Between the flying screws, at 0, and the art.
constexpr float kBlockDepth = 1;

BroxBaseBlock& BuildHoldingRow(Object& parent) {
    Object& object = parent.CreateChild("Row").SetPosition({0, layout::kRowY, kBlockDepth});
    // The parentheses make this a count and a value: kRowHoles holes, all of kind All.
    auto& row = object.Add<BroxBaseBlock>(std::vector(layout::kRowHoles, TypeHole::All));
    object.CreateChild("Tray").Add<RowTray>(row);
    return row;
}

void BuildQueue(BroxController& board, const std::vector<LevelBlock>& blocks) {
    Object& queue = board.object.CreateChild("Queue").SetPosition({0, layout::kQueueY, kBlockDepth});
    for (const LevelBlock& block : blocks) {
        // One block is added per entry, in the file's order, with its holes in order too.
        std::vector<TypeHole> holes;
        for (bool isStar : block.starHoles) holes.push_back(isStar ? TypeHole::Star : TypeHole::Basic);
        board.broxBlocks.emplace_back(queue.CreateChild("Block").Add<BroxBlock>(block.color, holes));
    }
}

/// Just below the view, or lower if a plate could swing down that far while it still hangs on a screw.
float FallLine(const LevelFile& level) {
    float lowest = -layout::kViewHeight / 2;
    for (const LevelScrew& screw : level.screws) {
        for (Vec2 corner : level.plates[screw.plate].outline) {
            // A corner is lowest when it hangs straight below its screw. With the screw at y = -2
            // and the corner 5 away, that is -7; if nothing reaches lower, the line lies at -7.1.
            lowest = std::min(lowest, screw.position.y - glm::distance(screw.position, corner));
        }
    }
    return lowest - 0.1f;
}

void HideBackLayers(ComboDashMode& board, const LevelFile& level) {
    // The set drops repeats and sorts upwards, so the loop below starts with the lowest layer
    // numbers, and those are the ones hidden.
    std::set<int> backToFront;
    for (const LevelPlate& plate : level.plates) backToFront.insert(plate.layer);
    for (BarSkin* bar : board.allBar) board.allBarByLayer[bar->M_layer()].emplace_back(bar);
    for (const layout::NamedColor& entry : layout::kScrewColors)
        board.defaultColorPalettes.colors.push_back(entry.color);
    board.startLayerCount = level.shownLayers;

    for (int layer : backToFront) {
        // With 5 layers in use and 3 shown, it goes on while hidden + 3 < 5 and so hides two. If
        // shownLayers covers them all, nothing is hidden.
        if (std::ssize(board.hiddenBarByLayer) + level.shownLayers >= std::ssize(backToFront)) break;
        auto& bars = board.hiddenBarByLayer.emplace_back();
        // Both lists grow by one entry per hidden layer, even if no screw is on it, so an index
        // means the same layer in both.
        auto& screws = board.hiddenScrewByLayer.emplace_back();
        for (size_t i = 0; i < level.plates.size(); ++i) {
            if (level.plates[i].layer != layer) continue;
            BarSkin& bar = *bars.emplace_back(board.allBar[i]);
            bar.SetVisual(false);
            board.barHiddensMat[layer].emplace_back(AddSilhouette(bar, level.plates[i]));
        }
        for (size_t i = 0; i < level.screws.size(); ++i) {
            if (level.plates[level.screws[i].plate].layer == layer)
                screws.emplace_back(board.allScrew[i])->SetVisual(false);
        }
    }
}

BroxController& AddController(Object& object, const LevelFile& level) {
    if (level.kind == BoardKind::Special) {
        object.Add<LevelIPMaker>();
        auto& board = object.Add<BroxSpecialLevelController>();
        // The figure is built only for a special board, whose controller keeps its animator.
        board.skeleton = BuildFigure(object, level.figure);
        return board;
    }
    object.Add<LevelNormalMaker>();
    return level.kind == BoardKind::ComboDash ? object.Add<ComboDashMode>() : object.Add<BroxController>();
}

void AddTutorialHand(Scene& scene, const BroxController& board) {
    auto& tutorial = scene.Create("Tutorial").Add<TutorialController>();
    // Both lists follow the solution's order, so one index gives a screw and its object.
    tutorial.listScrew = board.solution;
    for (const BroxScrew* screw : board.solution) tutorial.holesList.emplace_back(screw->object);
}

} // namespace

BroxController& BuildBoard(Scene& scene, const LevelFile& level) {
    // Has a name so that it lives until the function returns; an unnamed temporary would be
    // destroyed at the end of its own statement.
    const HoldHooks hold;
    WorldAPI& world = BuildLevelFrame(scene);
    BroxController& board = AddController(scene.Create("Board"), level);
    board.isTutorial = level.tutorial;
    board.broxBaseBlock = BuildHoldingRow(board.object);
    BuildQueue(board, level.blocks);

    LevelArt art = BuildArt(board.object.CreateChild("Art"), level);
    board.allBar = std::move(art.plates);
    board.allScrew = std::move(art.screws);
    // Goes through allScrew, as art.screws has been moved from by now.
    for (int index : level.solution) board.solution.push_back(board.allScrew[index]);
    for (const BarSkin* bar : board.allBar) world.AllChains.emplace_back(bar->object);
    // Assigned after the loop, so that both lists start with the same plates.
    world.allPhysicChains = world.AllChains;
    scene.Create("FallPlane").Add<FallBackPlane>(FallLine(level));

    if (level.tutorial) {
        AddTutorialHand(scene, board);
    } else {
        scene.Create("Timer").Add<puzzle::Timer>();
    }
    // For other kinds of board the cast gives null and all layers stay visible. It has to follow
    // the filling of allBar and allScrew, which HideBackLayers indexes.
    if (auto* comboDash = dynamic_cast<ComboDashMode*>(&board)) HideBackLayers(*comboDash, level);
    return board;
}

} // namespace game
