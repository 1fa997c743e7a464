#include "modes/character/traps/zombie_disabler.h"

#include <bit>

#include "core/flow/game_manager.h"
#include "core/states/game_fsm.h"
#include "engine/physics/character_controller.h"
#include "modes/character/character/character.h"

namespace game {

ZombieDisabler::ObstacleHandler::ObstacleHandler(FSMState& owner, Ref<Collider3D> blocker, LayerMask mask)
    : FSMAction(owner), blocker(std::move(blocker)), mask(mask) {}

void ZombieDisabler::ObstacleHandler::OnEnter() {
    FSMAction::OnEnter();
    // With no layer to go back to, the blocker is not moved at all, or it would stay on the default layer.
    if (blocker && MaskLayer(mask) >= 0) blocker->object.SetLayer(0);
}

void ZombieDisabler::ObstacleHandler::OnExit() {
    FSMAction::OnExit();
    const int layer = MaskLayer(mask);
    if (blocker && layer >= 0) blocker->object.SetLayer(layer);
}

int ZombieDisabler::MaskLayer(LayerMask mask) {
    return mask == 0 ? -1 : std::bit_width(mask) - 1;
}

void ZombieDisabler::OnCreate() {
    if (!blocker) return;
    if (blockerMask == 0) {
        LogWarning("The kill zone {} names no layer for its blocker, which stays where it is", object.Path());
    } else if (!std::has_single_bit(blockerMask)) {
        LogWarning("The kill zone {} names several layers for its blocker; it goes back to layer {}",
                   object.Path(), MaskLayer(blockerMask));
    }
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameFSM& fsm = manager->GameStateController();
    preStartHandler = std::make_unique<ObstacleHandler>(fsm.prepareStartGameState, blocker, blockerMask);
    reviveHandler = std::make_unique<ObstacleHandler>(fsm.reviveGameState, blocker, blockerMask);
    fsm.prepareStartGameState.AddAction(*preStartHandler);
    fsm.reviveGameState.AddAction(*reviveHandler);
}

void ZombieDisabler::OnStart() {
    // By now the zone's own collider is there, however the object was put together.
    if (Collider3D* zone = object.Get<Collider3D>()) {
        zone->onTriggerEnter.Add(this, &ZombieDisabler::OnTriggerEnter);
    }
}

void ZombieDisabler::OnDestroy() {
    for (const auto* handler : {&preStartHandler, &reviveHandler}) {
        if (*handler) (*handler)->GetOwner().RemoveAction(**handler);
    }
}

void ZombieDisabler::OnTriggerEnter(Collider3D& other) {
    // A figure's colliders lie on its own object or below it.
    Character* figure = other.object.GetInParents<Character>();
    if (!figure || figure->object.tag != "Player" || !figure->IsPlayer()) return;
    // A figure that walks by a controller comes in when its controller does. The colliders of its limbs
    // swing in and out as it walks, and each of them would take another hit.
    if (figure->characterController && &other != figure->characterController.Get()) return;
    figure->Die(nullptr);
}

} // namespace game
