/*
 * Turns a press into a lift, a drop or a return of a screw, chosen by the tag of the object under
 * the finger. currentScrew and currentHole are set and cleared together, and tell which screw is
 * in hand and where it came from. PressScrew and PressHole decide whether the press is allowed,
 * SelectScrew and SelectHole carry it out, and the board does the counting and moving.
 */
#include "modes/hex_sort/dc_hex_sort_interactor.h"

#include "core/flow/game_manager.h"
#include "core/scene/layers.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/canvas_space.h"
#include "modes/hex_sort/dc_hex_sort_hole.h"
#include "modes/hex_sort/dc_hex_sort_manager.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/physics/physic_mechanic.h"

namespace game {

void DCHexSortInteractor::OnPointerDown(const PointerEvent& event) {
    // The mode stays Daily over the campaign level that is loaded after a challenge.
    if (!DCHexSortManager::Instance()) return;
    LogDebug("{}", EnumName(GameManager::Instance()->CurrentGameState()));
    if (!EnterPlay()) return;
    LogDebug("touch down");
    const Vec2 screenPoint = CanvasToScreen(event.position);
    PlayTouchFX(screenPoint);

    Object* hit = ObjectAt(screenPoint);
    if (!hit) {
        PutBack();
    } else if (hit->tag == tags::kBolt) {
        PressScrew(*hit->Get<DCHexSortScrew>());
    } else if (hit->tag == tags::kFill) {
        PressHole(*hit);
    } else if (hit->tag == tags::kMask) {
        OfferHole(*hit, Booster::AddHole);
    } else {
        InvalidInteraction();
    }
}

void DCHexSortInteractor::PressScrew(DCHexSortScrew& screw) {
    // Read before PutBack, which clears currentScrew; otherwise a press on the held screw would
    // put it back and lift it again at once.
    const DCHexSortScrew* held = currentScrew;
    // Running moves block a press only when the hand is empty; a held screw can still be put back.
    if (!held && IsMoveRunning()) return InvalidInteraction();
    PutBack();
    if (&screw != held) SelectScrew(screw);
}

void DCHexSortInteractor::PressHole(const Object& hit) {
    // With nothing in hand, a press on a hole is ignored without the invalid sound.
    if (!currentScrew) return;
    DCHexSortHole& hole = *hit.GetInParents<DCHexSortHole>();
    // The held screw's collider still covers its own hole, and one whose flight is queued covers nothing yet.
    const bool isFree = &hole == currentHole.Get() ||
                        (!hole.currentScrew && IPhysicMechanic::Current()->CheckHole(hit.Position()));
    isFree ? SelectHole(hole) : InvalidInteraction();
}

void DCHexSortInteractor::PutBack() {
    // Naming the screw's own hole as the target leads SelectHole into its PutBack branch, which
    // queues no flight.
    if (currentScrew) SelectHole(*currentHole);
}

void DCHexSortInteractor::SelectScrew(DCHexSortScrew& screw) {
    LogDebug("Select {} (DCHexSortScrew)", screw.object.name);
    const Object* behind = IPhysicMechanic::HoleBehind(screw.object);
    DCHexSortHole* hole = behind ? behind->GetInParents<DCHexSortHole>() : nullptr;
    if (!hole) return LogError("Level is not right! This screw not filled in a hole");
    // A booster has sent it elsewhere, and it is waiting for its turn to fly.
    if (hole->currentScrew.Get() != &screw) return InvalidInteraction();
    currentHole = hole;
    currentScrew = DCHexSortManager::Instance()->Lift(*hole);
}

void DCHexSortInteractor::SelectHole(DCHexSortHole& hole) {
    DCHexSortManager& board = *DCHexSortManager::Instance();
    // Both refs are emptied before the board acts, so each way out of here leaves the hand empty.
    DCHexSortScrew& screw = *std::exchange(currentScrew, nullptr);
    DCHexSortHole& from = *std::exchange(currentHole, nullptr);
    if (&hole == &from) return board.PutBack(screw, hole);

    board.Send(screw, from, hole, QueueType::Sequence);
    // Only a screw that goes from a wrong hole to a right one calls for the light bulb: a red
    // screw leaving a blue hole for a red one frees the blue hole for a blue screw.
    if (hole.color == screw.color && from.color != screw.color) board.ActiveLightblub(from);
}

void DCHexSortInteractor::InvalidInteraction() {
    SoundManager::Instance()->PlayInvalidSound();
}

} // namespace game
