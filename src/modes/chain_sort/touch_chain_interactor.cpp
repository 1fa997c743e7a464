/*
 * Carries a link from press to release and hangs it up. A press unhooks the link and sets a
 * target, drags move the target, and each fixed update brings the link nearer to it. A release
 * starts Reattach, which glides the link to its place and calls Hang to update the physics and the
 * decks. currentLink is set from the press until Hang ends, and isLock covers the glide, when the
 * target and further releases are ignored.
 */
#include "modes/chain_sort/touch_chain_interactor.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_space.h"
#include "modes/chain_sort/chain_node.h"
#include "modes/chain_sort/chain_sort_controller.h"

namespace game {
namespace {

constexpr float kCarrySpeed = 6; // units a second
constexpr int kReattachFrames = 6;
constexpr float kReattachRate = 15; // 1/s

ChainSortController& Board() {
    return *ChainSortController::Instance();
}

} // namespace

void TouchChainInteractor::OnStart() {
    EventBroker::Instance()->OnLoadNewLevel.Add(this, &TouchChainInteractor::OnLoadLevel);
}

void TouchChainInteractor::OnLoadLevel() {
    StopAllRoutines();
    currentLink = nullptr;
    isLock = false;
}

void TouchChainInteractor::OnDisable() {
    if (currentLink && ChainSortController::Instance())
        Hang(Board().FindDeck(*currentLink)->Above(*currentLink));
}

void TouchChainInteractor::OnPointerDown(const PointerEvent& event) {
    if (!ChainSortController::Instance() || !EnterPlay() || currentLink) return;
    currentLink = Board().GetInteractLink(CanvasToScreen(event.position));
    if (!currentLink) return InvalidInteraction();
    LogDebug("Pick {} link", currentLink->tag);

    currentLink->Get<ChainNode>()->Unhook();
    // Set before Aim, which needs it to turn a pixel into a point at the link's depth.
    offset = currentLink->Position().z - Camera::Main()->object.Position().z;
    SoundManager::Instance()->PlayChainHitSound();
    Aim(event);
    ShowCarrying(true);
}

void TouchChainInteractor::OnDrag(const PointerEvent& event) {
    if (currentLink && EnterPlay()) Aim(event);
}

void TouchChainInteractor::Aim(const PointerEvent& event) {
    const Vec2 aboveFinger = CanvasToScreen(event.position) - Vec2(0, ChainSortController::OFFSET);
    target = Camera::Main()->ScreenToWorld(aboveFinger, offset);
}

void TouchChainInteractor::OnFixedUpdate() {
    if (isLock || !currentLink || GameManager::Instance()->CurrentGameState() != GameState::IN_GAME) return;
    const float step = Time::kFixedStep * kCarrySpeed;
    const float distance = glm::distance(currentLink->Position(), target);
    // The first case also covers a distance of 0, which the division could not take. With a step
    // of 0.12 and 0.6 to go, the link covers a fifth of the way.
    currentLink->SetPosition(distance <= step ? target
                                              : Lerp(currentLink->Position(), target, step / distance));
}

void TouchChainInteractor::OnPointerUp(const PointerEvent& event) {
    if (!currentLink || isLock) return;
    Object* end = Board().GetConnectedLink(*currentLink, CanvasToScreen(event.position));
    // With no matching end in reach, it goes back under the node it hung from.
    StartRoutine(Reattach(end ? *end : Board().FindDeck(*currentLink)->Above(*currentLink)));
}

Routine TouchChainInteractor::Reattach(Ref<Object> connectLink) {
    isLock = true;
    for (int frame = 0; frame < kReattachFrames; ++frame) {
        // At 60 frames a second this is a quarter of what is left, so about 18% of the gap remains
        // after six frames, and HookUnder closes it. The cap keeps a long frame from overshooting.
        const float share = std::min(Time::Delta() * kReattachRate, 1.0f);
        // Worked out anew each frame, as the node may be swinging.
        currentLink->SetPosition(Lerp(currentLink->Position(), ChainNode::PlaceBelow(*connectLink), share));
        co_await NextFrame();
        if (!currentLink) co_return; // The level has gone.
    }
    Hang(*connectLink);
    if (Board().IsComplete()) LevelManager::Instance()->EndGame(LevelResult::Win);
}

void TouchChainInteractor::Hang(Object& connectLink) {
    // Must come before the switch: MatchingEnds leaves out the link's own deck, so afterwards it
    // would miss the end just hung on, and that halo would stay lit.
    ShowCarrying(false);
    const Deck& deck = *Board().FindDeck(connectLink);
    // Asked before the switch, after which the deck holds the link in either case.
    const bool isNewPlace = !deck.Contain(*currentLink);
    currentLink->Get<ChainNode>()->HookUnder(connectLink);
    Board().SwitchToNewDeck(*currentLink, connectLink);
    if (isNewPlace) {
        // `deck` is a reference, so it already includes the moved links here. A finished chain
        // sparkles whole, otherwise just the link that was held.
        for (Object* node : deck.IsSorted() ? deck.Nodes : Deck::Links{currentLink})
            node->Get<ChainNode>()->Sparkle();
        SoundManager::Instance()->PlayFallSuccessSound();
    }
    currentLink = nullptr;
    isLock = false;
}

void TouchChainInteractor::ShowCarrying(bool isCarrying) const {
    for (Object* link : Board().FindDeck(*currentLink)->From(*currentLink))
        link->Get<ChainNode>()->SetCarried(isCarrying);
    for (Object* end : Board().MatchingEnds(*currentLink)) end->Get<ChainNode>()->SetInviting(isCarrying);
}

void TouchChainInteractor::InvalidInteraction() {
    SoundManager::Instance()->PlayInvalidSound();
}

} // namespace game
