#include "economy/city/city_builder_interactor.h"

#include <algorithm>
#include <cmath>

#include "economy/city/building_plot.h"
#include "economy/city/city_builder_camera.h"
#include "economy/city/city_builder_manager.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/hit_test.h"
#include "platform/input.h"
#include "screens/base/screen_layers.h"

namespace game {
namespace {

/// Whether a finger came down on a widget rather than on the town. The surface that takes the presses meant
/// for a board lies behind the whole interface, and counts as the town.
bool IsOnInterface(platform::ScreenPoint position) {
    const Object* hit = engine::HitTest(engine::ScreenToCanvas(Vec2(position.x, position.y)));
    return hit && !hit->IsInside(LayerRoot(ScreenLayer::Interactor));
}

} // namespace

void CityBuilderInteractor::OnUpdate() {
    CityBuilderManager* manager = CityBuilderManager::Instance();
    if (!manager || !manager->state) return;
    ReadTouches(*manager);
    const float deltaTime = Time::Delta();
    manager->PayFrame(deltaTime);
    if (hold.Update(deltaTime, *manager->state, [this] { return PlotUnderPrimary(); }) >= 0) {
        manager->PlayConstructionSound();
    }
}

void CityBuilderInteractor::ReadTouches(CityBuilderManager& manager) {
    for (const platform::Touch& touch : platform::Input().touches) {
        const auto finger = std::ranges::find(fingers, touch.fingerId, &Finger::id);
        switch (touch.phase) {
            case platform::TouchPhase::Began: {
                if (finger != fingers.end() || IsOnInterface(touch.position)) break;
                fingers.push_back({touch.fingerId, 0});
                hold.Press(touch.fingerId);
                break;
            }
            case platform::TouchPhase::Moved:
            case platform::TouchPhase::Stationary: {
                if (finger == fingers.end()) break;
                const float moved = std::hypot(touch.delta.x, touch.delta.y);
                if (moved == 0) break;
                finger->travelled += moved;
                if (finger->travelled <= kDragThreshold) break;
                if (cityBuilderCamera) cityBuilderCamera->Move(Vec3(touch.delta.x, 0, touch.delta.y));
                hold.Drag(touch.fingerId);
                break;
            }
            case platform::TouchPhase::Ended:
            case platform::TouchPhase::Cancelled:
                if (finger == fingers.end()) break;
                fingers.erase(finger);
                if (hold.Release(touch.fingerId, *manager.state)) manager.StopConstructionSound();
                break;
        }
    }
}

int CityBuilderInteractor::PlotUnderPrimary() const {
    const Camera* camera = Camera::Main();
    if (!camera) return -1;
    const platform::ScreenPoint pointer = platform::Input().pointer;
    const std::optional<RaycastHit> hit = Physics3D::Raycast(camera->ScreenToRay(Vec2(pointer.x, pointer.y)),
                                                             kRayLength, kAllLayers, QueryTriggers::Include);
    if (!hit || hit->collider->object.tag == CityBuilderManager::kFloorTag) return -1;
    const BuildingPlot* plot = hit->collider->object.Get<BuildingPlot>();
    return plot ? plot->index : -1;
}

} // namespace game
