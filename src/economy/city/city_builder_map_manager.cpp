/*
 * Carries the player between the game and a town. Going in, the pose of the game's view is handed
 * to CityMaps, which accepts or refuses the index, and the scene loads once the warm-up calls
 * back. Coming out, the pose that CityMaps gives back is put on the view before the level loads.
 * Both ways go through GameView, so the pose is read from and written to whichever view is active
 * at that moment.
 */
#include "economy/city/city_builder_map_manager.h"

#include "core/flow/game_manager.h"
#include "core/scene/camera_controller.h"
#include "economy/city/city_maps.h"
#include "economy/city/city_warm_up.h"
#include "engine/render/camera.h"

namespace game {
namespace {

/// The object whose pose the lobby's camera follows: the view that is active.
Object* GameView() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->MainCamera()) return nullptr;
    CameraController& controller = *game->MainCamera();
    return controller.OrthoVCam.object.IsActive() ? &controller.OrthoVCam.object
                                                  : &controller.PerspectiveVCam.object;
}

} // namespace

CityBuilderMapManager& CityBuilderMapManager::Instance() {
    static CityBuilderMapManager instance;
    return instance;
}

CityMaps& CityBuilderMapManager::maps() const {
    return CityMaps::Get();
}

int CityBuilderMapManager::currentMapIndex() const {
    return maps().currentMapIndex;
}

std::optional<CameraPose> CityBuilderMapManager::GameCameraPose() {
    const Object* view = GameView();
    if (!view) return std::nullopt;
    return CameraPose{view->Position(), ToEuler(view->Rotation())};
}

bool CityBuilderMapManager::LoadMap(int index) {
    // A refused index ends here, before any reading ahead. Enter must come before the wait,
    // because the callback asks for the current map's scene only when it runs.
    if (!maps().Enter(index, GameCameraPose().value_or(CameraPose{}))) return false;
    // What is not yet read ahead is read first, a model a frame, rather than all in the frame of the build.
    CityWarmUp::Get().EnterWhenReady(index, [this] {
        if (GameManager* game = GameManager::Instance()) game->LoadScene(maps().currentMap().scene);
    });
    return true;
}

void CityBuilderMapManager::ReturnToMenu() {
    const std::optional<CameraPose> pose = maps().Leave();
    // Without a view or a recorded pose only the camera step is skipped; the level still loads.
    if (Object* view = GameView(); view && pose) {
        view->SetPosition(pose->position).SetRotation(FromEuler(pose->rotation));
    }
    if (GameManager* game = GameManager::Instance()) game->LoadLevel();
}

std::optional<int> CityBuilderMapManager::UnlockNextMap() {
    return maps().UnlockNextMap(currentMapIndex());
}

void CityBuilderMapManager::SuspendGameCamera(bool suspended) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->MainCamera()) return;
    CameraController& controller = *game->MainCamera();
    // Set outright, not counted: one call with false undoes any number with true.
    controller.SetEnabled(!suspended);
    controller.Camera().SetEnabled(!suspended);
}

} // namespace game
