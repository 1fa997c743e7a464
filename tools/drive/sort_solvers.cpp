// Playing the hex-sort and chain-sort boards.

#include <algorithm>

#include "drive/solver.h"
#include "drive/sort_view.h"
#include "engine/physics/body_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "modes/chain_sort/chain_sort_controller.h"
#include "modes/chain_sort/touch_chain_interactor.h"
#include "modes/hex_sort/dc_hex_sort_hole.h"
#include "modes/hex_sort/dc_hex_sort_manager.h"
#include "puzzle/commands/command_stack.h"

namespace game {
namespace {

/// Slow enough for a finger to find the link that it aims at.
bool AreChainsCalm() {
    constexpr float kCalmSpeed = 0.4f; // units a second
    // An end is calm when it is slower than 0.4 and hangs within 0.1 of its deck's first node
    // sideways. With that node at x 2.0, an end at 2.05 passes and one at 2.2 does not, even if it
    // is still for a moment at the turn of a swing.
    const auto isCalm = [](const Object* end) {
        return glm::length(end->Get<Body2D>()->Velocity()) < kCalmSpeed &&
               std::abs(end->Position().x -
                        ChainSortController::Instance()->FindDeck(*end)->Nodes[0]->Position().x) < 0.1f;
    };
    const TouchChainInteractor* input = FindFirst<TouchChainInteractor>();
    // Without an interactor the answer is false, so the solver goes on waiting.
    return input && input->IsIdle() &&
           std::ranges::all_of(ChainSortController::Instance()->GetAllEndlinks(), isCalm);
}

} // namespace

Vec2 HexHolePixel(int hole) {
    // Asked before the board is used, so a command given in another mode ends in a DriverError.
    if (!DCHexSortManager::Instance()) throw DriverError("no hex-sort level is loaded");
    return Camera::Main()->WorldToScreen(DCHexSortManager::Instance()->holes.at(hole)->object.Position());
}

Vec2 ChainNodePixel(int chain, int node) {
    if (!ChainSortController::Instance()) throw DriverError("no chain-sort level is loaded");
    const Deck::Links& nodes = ChainSortController::Instance()->Decks.at(chain).Nodes;
    // std::ssize is signed. Against the unsigned size(), a node of -1 would turn into a huge
    // number and be refused, though it stands for the last link.
    if (node >= std::ssize(nodes)) throw DriverError(fmt::format("chain {} has no link {}", chain, node));
    const Vec2 pixel = Camera::Main()->WorldToScreen((node < 0 ? nodes.back() : nodes[node])->Position());
    return pixel + Vec2(0, ChainSortController::OFFSET / 2);
}

bool SolveHexSort(const SolverHand& hand) {
    const DCHexSortManager* board = DCHexSortManager::Instance();
    // No manager means another mode, and Solve goes on to the next solver.
    if (!board) return false;
    // The tutorial lies over the board, so it is closed before the first tap.
    if (board->tutorialCanvas) hand.Click("tutorialCanvas/closeBtn");
    // The solution stores just the hole to take from. The hole to put into is worked out at each
    // step as the first one without a screw, so the moves have to be played in order.
    for (int index : board->solution) {
        // The screws of the last move must have landed, since the search below reads which holes
        // are empty.
        if (!hand.WaitFor([] { return CommandStack::Instance()->IsIdle(); }, "the screws to land")) break;
        // Looked up before the first tap, while the screw to be moved is still in its hole, so
        // that hole cannot be picked as the target. The stored solution has to leave an empty hole
        // at each step.
        const auto empty = std::ranges::find_if(board->holes, [](auto& hole) { return !hole->currentScrew; });
        hand.Tap(board->holes[index]->object.Position());
        hand.Tap((*empty)->object.Position());
    }
    return true;
}

bool SolveChainSort(const SolverHand& hand) {
    if (!ChainSortController::Instance()) return false;
    for (const ChainLevel::Move& move : ChainSortController::Instance()->solution) {
        // Both pixels are worked out once, before the drag begins, so a chain that still swings
        // could carry its link away from under the finger.
        if (!hand.WaitFor(AreChainsCalm, "the chains to hang still")) break;
        // The second call leaves the node out, which means the last one: the links are hung from
        // the end of the target chain.
        hand.Drag(ChainNodePixel(move.from, move.link), ChainNodePixel(move.to));
    }
    return true;
}

} // namespace game
