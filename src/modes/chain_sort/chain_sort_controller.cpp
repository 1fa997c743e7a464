/*
 * Keeps the decks, which are the state of play, and answers the interactor's questions about them.
 * A press goes through GetInteractLink, a release through GetConnectedLink, and SwitchToNewDeck
 * then records the move, after which IsComplete can tell whether the level is won. Until that
 * record is made, a carried link still belongs to the deck it came from.
 */
#include "modes/chain_sort/chain_sort_controller.h"

#include <algorithm>
#include <limits>

#include "core/sound/sound_manager.h"
#include "core/sound/vibration_uti.h"
#include "engine/render/camera.h"
#include "platform/input.h"
#include "puzzle/physics/physic_helper.h"

namespace game {
namespace {

/// The node nearest to a pixel, and of two as near the earlier, if its squared distance is below `limit`.
/// That distance becomes the limit.
Object* Nearest(const Deck::Links& nodes, Vec2 pixel, float& limit) {
    Object* nearest = nullptr;
    for (Object* node : nodes) {
        const Vec2 offset = Vec2(Camera::Main()->WorldToScreen(node->Position())) - pixel;
        if (glm::dot(offset, offset) >= limit) continue;
        limit = glm::dot(offset, offset);
        nearest = node;
    }
    return nearest;
}

} // namespace

void ChainSortController::OnAwake() {
    // In whole pixels: 106 on a screen 1,920 high.
    const int offsetPixels = platform::GetScreenSize().height / 18;
    OFFSET = static_cast<float>(offsetPixels);
}

void ChainSortController::OnStart() {
    PhysicHelper::SetUpLayerMatrix(false);
}

void ChainSortController::OnDestroy() {
    if (!isDestroy) PhysicHelper::SetUpLayerMatrix();
}

Deck::Links ChainSortController::GetAllJunctions() const {
    Deck::Links all;
    for (const Deck& deck : Decks) std::ranges::copy(deck.GetJunctionNodes(), std::back_inserter(all));
    return all;
}

Deck::Links ChainSortController::GetAllEndlinks() const {
    Deck::Links ends;
    // Relies on each deck having at least its anchor.
    for (const Deck& deck : Decks) ends.push_back(deck.Nodes.back());
    return ends;
}

Deck* ChainSortController::FindDeck(const Object& link) {
    const auto found = std::ranges::find_if(Decks, [&](const Deck& deck) { return deck.Contain(link); });
    // Points into Decks, so it must not be kept across anything that adds or removes a deck.
    return found == Decks.end() ? nullptr : &*found;
}

// A bare anchor counts as sorted.
bool ChainSortController::IsComplete() const {
    return std::ranges::all_of(Decks, &Deck::IsSorted);
}

Object* ChainSortController::GetInteractLink(Vec2 pointer) const {
    float limit = std::numeric_limits<float>::infinity();
    // Aims half of OFFSET above the finger, 53 pixels on a screen 1,920 high.
    return Nearest(GetAllJunctions(), pointer - Vec2(0, OFFSET / 2), limit);
}

Deck::Links ChainSortController::MatchingEnds(const Object& heldLink) {
    const Deck& own = *FindDeck(heldLink);
    Deck::Links ends = GetAllEndlinks();
    // The held link's own deck still lists what is being carried, so without the second test its
    // last node could be offered as a place to hang.
    std::erase_if(ends, [&](const Object* end) { return end->tag != heldLink.tag || own.Contain(*end); });
    return ends;
}

Object* ChainSortController::GetConnectedLink(const Object& heldLink, Vec2 pointer) {
    const int height = platform::GetScreenSize().height;
    // A squared distance in whole pixels: 73,728 on a screen 1,920 high.
    const int limitSquarePixels = height * height / 50;
    auto limit = static_cast<float>(limitSquarePixels);
    // Measured from where the held link rides, a full OFFSET above the finger. On a screen 1,920
    // high the reach is about 271 pixels, the root of 73,728.
    Object* end = Nearest(MatchingEnds(heldLink), pointer - Vec2(0, OFFSET), limit);
    LogDebug("{}", limit);
    return end;
}

void ChainSortController::SwitchToNewDeck(const Object& firstLink, const Object& connectLink) {
    Deck& from = *FindDeck(firstLink);
    Deck& to = *FindDeck(connectLink);
    // A copy, taken before the resize cuts these nodes off. With nodes 0 to 3 and node 2 moved, it
    // holds 2 and 3, and `from` keeps 0 and 1. If both decks are the same one, they are put back
    // in the same order.
    const Deck::Links moved = from.From(firstLink);
    from.Nodes.resize(from.Nodes.size() - moved.size());
    std::ranges::copy(moved, std::back_inserter(to.Nodes));
    VibrationUti::Vibrate(50);
    SoundManager::Instance()->PlayChainHitSound();
}

} // namespace game
