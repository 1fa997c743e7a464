#include "puzzle/board/board_input.h"

#include "core/flow/game_manager.h"
#include "core/scene/layers.h"
#include "core/states/game_fsm.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "puzzle/boosters/popup_booster.h"
#include "puzzle/commands/black_board_api.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/physics/physic_mechanic.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

Object* Cast(const Ray& ray, float distance, LayerMask mask) {
    Object* hit = nullptr;
    if (const IPhysicMechanic* physics = IPhysicMechanic::Current())
        physics->Raycast(ray, hit, distance, mask);
    return hit;
}

} // namespace

BoardInput::BoardInput() : FXTouch(effects::AddTouch(PersistentScene().Create("FXTouch"))) {}

void BoardInput::OnDestroy() {
    if (FXTouch) FXTouch->object.Destroy();
}

bool BoardInput::EnterPlay() {
    const GameManager& game = *GameManager::Instance();
    if (game.CurrentGameState() == GameState::LOBBY)
        game.GameStateController().ChangeState(GameState::IN_GAME);
    return game.CurrentGameState() == GameState::IN_GAME;
}

Object* BoardInput::ObjectAt(Vec2 screenPoint, LayerMask moreLayers) {
    const LayerMask mask =
        MaskOf(layers::kBolt) | MaskOf(layers::kHole) | MaskOf(layers::kMask) | MaskOf(layers::kLock);
    return Cast(Camera::Main()->ScreenToRay(screenPoint), 1000, mask | moreLayers);
}

Object* BoardInput::HoleBehind(const Object& pin) {
    constexpr Vec3 kForward{0, 0, 1};
    return Cast({pin.Position() - 3.0f * kForward, kForward}, 10, MaskOf(layers::kHole));
}

void BoardInput::OfferHole(Object& cover) {
    BlackBoardAPI::Instance()->Blackboard().SetObject(BlackBoardAPI::kMask, cover);
    Screens().PopupBooster->Init(
        GameManager::Instance()->GameMode() == GameMode::Daily ? Booster::AddHole_Gold : Booster::AddHole);
    Screens().OpenPopupBooster();
}

void BoardInput::PlayTouchFX(Vec2 screenPoint) {
    FXTouch->object.SetPosition(Camera::Main()->ScreenToPlane(screenPoint));
    FXTouch->Clear();
    FXTouch->Play();
}

} // namespace game
