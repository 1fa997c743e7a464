/*
 * Gives tap handlers the steps they share: deciding whether a touch counts, finding what lies
 * under it, seeing whether a move is still running, offering a booster for a covered hole and
 * showing the touch effect. Apart from that effect, which each instance creates once and reuses,
 * the helpers keep no state of their own and work on the game's singletons.
 */
#include "puzzle/board/board_input.h"

#include "core/flow/game_manager.h"
#include "core/scene/layers.h"
#include "core/states/game_fsm.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "puzzle/boosters/popup_booster.h"
#include "puzzle/commands/black_board_api.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/physics/physic_mechanic.h"
#include "screens/router/ui_controller.h"

namespace game {

BoardInput::BoardInput() = default;

void BoardInput::OnDestroy() {
    // The effect lives in the persistent scene, so it does not go away with the level and has to
    // be destroyed here.
    if (FXTouch) FXTouch->object.Destroy();
}

bool BoardInput::EnterPlay() {
    const GameManager& game = *GameManager::Instance();
    if (!game.IsBoardInView()) return false;
    if (game.CurrentGameState() == GameState::LOBBY)
        game.GameStateController().ChangeState(GameState::IN_GAME);
    // The state is read again after the change, so the touch counts only if play has really begun.
    return game.CurrentGameState() == GameState::IN_GAME;
}

Object* BoardInput::ObjectAt(Vec2 screenPoint, LayerMask moreLayers) {
    const LayerMask mask =
        MaskOf(layers::kBolt) | MaskOf(layers::kHole) | MaskOf(layers::kMask) | MaskOf(layers::kLock);
    Object* hit = nullptr;
    // Without a current physics mechanic no ray is cast and the result stays null.
    if (const IPhysicMechanic* physics = IPhysicMechanic::Current())
        physics->Raycast(Camera::Main()->ScreenToRay(screenPoint), hit, 1000, mask | moreLayers);
    return hit;
}

bool BoardInput::IsMoveRunning() {
    const ICommand* move = CommandStack::Instance()->CurrentCommand();
    return move && !move->IsDone();
}

void BoardInput::OfferHole(Object& cover) {
    const bool isDaily = GameManager::Instance()->GameMode() == GameMode::Daily;
    OfferHole(cover, isDaily ? Booster::AddHole_Gold : Booster::AddHole);
}

void BoardInput::OfferHole(Object& cover, Booster booster) {
    // The cover is put on the blackboard before the popup opens, so it is already there for
    // whatever the popup starts.
    BlackBoardAPI::Instance()->Blackboard().SetObject(BlackBoardAPI::kMask, cover);
    Screens().PopupBooster->Init(booster);
    Screens().OpenPopupBooster();
}

void BoardInput::PlayTouchFX(Vec2 screenPoint) {
    // Made at the first touch, so that a level unloaded before it ever ran leaves none behind.
    if (!FXTouch) FXTouch = effects::AddTouch(PersistentScene().Create("FXTouch"));
    FXTouch->object.SetPosition(Camera::Main()->ScreenToPlane(screenPoint));
    // Clearing first removes the particles of the previous touch, so quick taps restart the one
    // emitter at the new place.
    FXTouch->Clear();
    FXTouch->Play();
}

} // namespace game
