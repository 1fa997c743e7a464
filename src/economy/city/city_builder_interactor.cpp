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

/// Where a screen point's ray meets the ground, metres; none for a ray that runs above the horizon.
std::optional<Vec3> OnGround(const Camera& camera, Vec2 screen) {
    return camera.ScreenToPlane(screen, Vec3(0), {0, 1, 0});
}

/// How far the ground under the finger moved, metres: window pixels grow downward, and a finger dragged up
/// the screen carries the ground away from the camera, so each axis follows the finger.
Vec3 GroundDrag(platform::ScreenPoint position, platform::ScreenPoint delta) {
    const Camera* camera = Camera::Main();
    if (!camera) return Vec3(0);
    const Vec2 now(position.x, position.y);
    const std::optional<Vec3> to = OnGround(*camera, now);
    const std::optional<Vec3> from = OnGround(*camera, now - Vec2(delta.x, delta.y));
    if (!to || !from) return Vec3(0);
    return {to->x - from->x, 0, to->z - from->z};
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
                fingers.push_back({touch.fingerId, 0, touch.position});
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
                // From where the ground was last carried: at a drag's start, the press, so that the town
                // catches up with the finger and then stays under it.
                const platform::ScreenPoint delta{touch.position.x - finger->followed.x,
                                                  touch.position.y - finger->followed.y};
                finger->followed = touch.position;
                if (cityBuilderCamera) cityBuilderCamera->Move(GroundDrag(touch.position, delta));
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
    const CityBuilderManager* manager = CityBuilderManager::Instance();
    if (!camera || !manager) return -1;
    const platform::ScreenPoint pointer = platform::Input().pointer;
    const Vec2 screen(pointer.x, pointer.y);
    // A price label names its plot, wherever it floats; of two under the finger, the nearer plot's.
    const BuildingPlot* labelled = nullptr;
    float nearest = 0;
    for (const Ref<BuildingPlot>& plot : manager->buildingPlots) {
        if (!plot || !plot->LabelHolds(ScreenToCanvas(screen))) continue;
        const float distance = glm::distance(plot->object.Position(), camera->object.Position());
        if (!labelled || distance < nearest) {
            labelled = plot.Get();
            nearest = distance;
        }
    }
    if (labelled) return labelled->index;
    const std::optional<RaycastHit> hit =
        Physics3D::Raycast(camera->ScreenToRay(screen), kRayLength, kAllLayers, QueryTriggers::Include);
    if (!hit || hit->collider->object.tag == CityBuilderManager::kFloorTag) return -1;
    const BuildingPlot* plot = hit->collider->object.Get<BuildingPlot>();
    return plot ? plot->index : -1;
}

} // namespace game
