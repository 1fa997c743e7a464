#include "modes/chain_sort/chain_builder.h"

#include <algorithm>

#include "modes/chain_sort/chain_node.h"
#include "modes/chain_sort/chain_sort_controller.h"
#include "modes/chain_sort/touch_chain_interactor.h"
#include "modes/common/level_widgets.h"
#include "puzzle/boosters/level_boosters.h"
#include "puzzle/build/level_frame.h"
#include "puzzle/look/flat_looks.h"
#include "puzzle/look/screw_rig.h"
#include "screens/kit/palette.h"

namespace game {
namespace {

/// The chains' plane. The beam is in front of the anchors' upper halves, and the lanes lie behind it all.
constexpr float kDepth = 2;
constexpr float kBeamY = 1.27f;
constexpr float kAnchorY = 1.06f;
constexpr float kBeamWidth = 2.64f;
constexpr float kWidestSpacing = 0.7f;
constexpr float kLaneLength = 2.9f;

/// The block that an anchor is set in, and a band of its colour down the wall.
void AddFitting(Object& board, float x, Color color) {
    Object& block = board.CreateChild("Block").SetPosition({x, kBeamY, kDepth - 0.2f});
    block.Add<SlabRenderer>(Vec2(0.35f, 0.32f), 0.09f, color);
    ScrewRig(block.CreateChild("Screw").SetLocalPosition({0, -0.01f, -0.05f}).SetLocalScale(0.75f))
        .Show({Color::Hex(0xC9D2EA)});

    board.CreateChild("Lane")
        .SetPosition({x, kBeamY - kLaneLength / 2, kDepth + 1})
        .Add<RoundedRectRenderer>(
            Vec2(0.35f, kLaneLength),
            RoundedRectPaint{.tint = {color.WithAlpha(0.4f), color.WithAlpha(0.05f)}, .radius = 1});
}

Deck BuildChain(Object& board, float x, const ChainLevel::Chain& chain) {
    AddFitting(board, x, chain.front().color);
    Deck deck;
    Object* above = nullptr;
    for (const layout::NamedColor& color : chain) {
        Object& node = board.CreateChild(above ? "Link" : "Anchor").SetPosition({x, kAnchorY, kDepth});
        node.Add<ChainNode>(color, above);
        above = deck.Nodes.emplace_back(node);
    }
    return deck;
}

} // namespace

void BuildChainSort(Scene& scene, const ChainLevel& level) {
    const HoldHooks hold;
    BuildLevelFrame(scene);
    auto& board = scene.Create("Board").Add<ChainSortController>();
    board.solution = level.solution;
    board.object.CreateChild("Beam")
        .SetPosition({0, kBeamY, kDepth - 0.1f})
        .Add<SlabRenderer>(Vec2(kBeamWidth, 0.2f), 0.08f, palette::kTray);

    const auto count = static_cast<float>(level.chains.size());
    const float spacing = std::min(kWidestSpacing, (kBeamWidth - 0.1f) / count);
    float x = -spacing * (count - 1) / 2;
    for (const ChainLevel::Chain& chain : level.chains) {
        board.Decks.push_back(BuildChain(board.object, x, chain));
        x += spacing;
    }

    // The mode has no clock, so it cannot be lost: a player who is stuck starts the level again.
    scene.Create("Boosters").Add<LevelBoosters>(BoosterSet::None);
    AddInputSurface(scene).Add<TouchChainInteractor>();
    AddTaskLine(scene, "Drag links onto an end of the same color, until every chain matches its hook.");
}

} // namespace game
