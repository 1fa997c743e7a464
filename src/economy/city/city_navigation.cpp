#include "economy/city/city_navigation.h"

#include "core/flow/game_manager.h"
#include "core/scene/camera_controller.h"
#include "economy/city/city_maps.h"

namespace game {
namespace {

CityNavigation* replaced = nullptr;

Object* GameCamera() {
    GameManager* game = GameManager::Instance();
    return game && game->MainCamera() ? &game->MainCamera()->object : nullptr;
}

} // namespace

CityNavigation& CityNavigation::Get() {
    return replaced ? *replaced : CityBuilderMapManager::Instance();
}

void CityNavigation::Set(CityNavigation* replacement) {
    replaced = replacement;
}

CityBuilderMapManager& CityBuilderMapManager::Instance() {
    static CityBuilderMapManager instance;
    return instance;
}

bool CityBuilderMapManager::LoadMap(int index) {
    CameraPose pose;
    if (const Object* camera = GameCamera()) pose = {camera->Position(), ToEuler(camera->Rotation())};
    CityMaps& maps = CityMaps::Get();
    if (!maps.Enter(index, pose)) return false;
    if (GameManager* game = GameManager::Instance()) game->LoadScene(maps.currentMap().scene);
    return true;
}

void CityBuilderMapManager::ReturnToMenu() {
    const std::optional<CameraPose> pose = CityMaps::Get().Leave();
    if (Object* camera = GameCamera(); camera && pose) {
        camera->SetPosition(pose->position);
        camera->SetRotation(FromEuler(pose->rotation));
    }
    if (GameManager* game = GameManager::Instance()) game->LoadLevel();
}

} // namespace game
