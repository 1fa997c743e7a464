// Looking at a city map; no time passes.

#include "drive/command.h"
#include "economy/city/building_plot.h"
#include "economy/city/city_builder_camera.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_scenery.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

/// Metres a second below which a person stands.
constexpr float kWalking = 0.1f;

// Rounds to one decimal: 12.34 becomes 123.4, then 123, then 12.3. The divisor is a double, as an
// integer one would drop the tenth.
double ToTenths(float value) {
    return RoundToInt(value * 10) / 10.0;
}

// Reads the manager, its saved state and the scene without running a frame, so all the parts of
// the answer describe the same moment. With no manager or no state it throws before adding
// anything.
void City(Driver&, Arguments&, Json& answer) {
    const CityBuilderManager* manager = CityBuilderManager::Instance();
    if (!manager || !manager->state) throw DriverError("no city map is loaded");
    const CityMapState& state = *manager->state;
    answer.Set("map", state.mapIndex).Set("name", state.map.name);
    Json camera = Json::Array();
    bool busy = false;
    // Without a rig and its camera, the answer still has both members: an empty array and a busy
    // of false.
    if (const CityBuilderCamera* rig = manager->cityBuilderCamera.Get(); rig && rig->cam) {
        for (const float axis : {rig->cam->Position().x, rig->cam->Position().y, rig->cam->Position().z}) {
            camera.Add(ToTenths(axis));
        }
        busy = rig->busy();
    }
    answer.Set("camera", camera).Set("busy", busy);
    const Camera* view = Camera::Main();
    Json plots = Json::Array();
    for (const Ref<BuildingPlot>& plot : manager->buildingPlots) {
        // An empty slot is left out, so a position in the answer need not equal the plot's index.
        // The payment is therefore looked up by the plot's own index and not by a loop count.
        if (!plot) continue;
        const PlotPayment& payment = state.buildingPlots[plot->index];
        // The middle of the plot's price label, where a finger would hold it.
        const Vec2 screen = view ? plot->PressPoint(*view) : Vec2(0);
        plots.Add(Json::Object()
                      .Set("cost", payment.cost)
                      .Set("paid", payment.paid)
                      .Set("finished", payment.finished())
                      .Set("x", ToTenths(screen.x))
                      .Set("y", ToTenths(screen.y)));
    }
    answer.Set("plots", plots);
    Json people = Json::Array();
    for (const CityBuilderNPC* person : FindAll<CityBuilderNPC>()) {
        // Projects a point one unit above the person's position rather than the position itself.
        // With no main camera, x and y are zero, as they are for the plots.
        const Vec3 screen = view ? view->WorldToScreen(person->object.Position() + Vec3(0, 1, 0)) : Vec3(0);
        // A person with no agent counts as standing.
        const bool walking = person->agent && glm::length(person->agent->Velocity()) > kWalking;
        people.Add(
            Json::Object().Set("x", ToTenths(screen.x)).Set("y", ToTenths(screen.y)).Set("walking", walking));
    }
    answer.Set("people", people);
}

} // namespace

Commands CityCommands() {
    return {{"city", City}};
}

} // namespace game
