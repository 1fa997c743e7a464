// Looking at the game; no time passes.

#include "core/save/save_progress_helper.h"
#include "core/scene/simple_pool.h"
#include "drive/command.h"
#include "drive/game_view.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/inspect.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

// Turns whichever alternative the variant holds into Json, so each alternative needs a Json
// constructor. An empty optional gives a default-built Json instead of an error.
template <class Variant>
Json ToJson(const std::optional<Variant>& value) {
    return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

// Rounds to one decimal: 12.34 becomes 123.4, then 123, then 12.3. The divisor is 10.0 so that the
// division keeps the fraction.
double ToTenths(float pixels) {
    return RoundToInt(pixels * 10) / 10.0;
}

void State(Driver&, Arguments&, Json& answer) {
    for (const auto& [name, value] : DescribeState().Members()) answer.Set(name, value);
}

void Ui(Driver&, Arguments&, Json& answer) {
    Json items = Json::Array();
    // The items keep the order of InspectUi. The search behind `click` reads that same list from
    // its end, so of two items with one name the later is the one clicked.
    for (const UiItem& item : InspectUi()) {
        items.Add(Json::Object()
                      .Set("path", item.path)
                      .Set("text", item.text)
                      .Set("x", ToTenths(item.center.x))
                      .Set("y", ToTenths(item.center.y))
                      .Set("w", ToTenths(item.size.x))
                      .Set("h", ToTenths(item.size.y))
                      .Set("button", item.button)
                      .Set("enabled", item.enabled)
                      .Set("reachable", item.reachable));
    }
    answer.Set("items", items);
}

// Reads the preference and its backup under the same key and answers both side by side, so a
// difference between them shows. A key that is missing from one still gets its field in the
// answer.
void Get(Driver&, Arguments& arguments, Json& answer) {
    const std::string key = arguments.Word();
    answer.Set("value", ToJson(platform::Preferences::Find(key)));
    answer.Set("backup", ToJson(SaveProgressHelper::GetValue(key)));
}

void Shot(Driver& driver, Arguments& arguments, Json& answer) {
    if (arguments.IsEmpty()) throw DriverError("a file name is missing");
    // The file name is all the remaining text, spaces included. The driver's return value goes
    // into the answer as the number of draw calls.
    answer.Set("drawCalls", driver.Shot(arguments.Rest()));
}

// Each number is read at the moment of the call, so two answers taken before and after an action
// can be compared. Bodies of 2D and 3D physics are added into one count.
void Stats(Driver&, Arguments&, Json& answer) {
    answer.Set("objects", ObjectCount())
        .Set("tweens", ActiveTweenCount())
        .Set("routines", RoutineCount())
        .Set("listeners", ListenerCount())
        .Set("bodies", Physics2D::BodyCount() + Physics3D::BodyCount())
        .Set("pools", SimplePool::PoolCount())
        .Set("pooled", SimplePool::QueuedCount());
}

} // namespace

Commands InspectCommands() {
    return {{"state", State}, {"ui", Ui}, {"get KEY", Get}, {"shot FILE", Shot}, {"stats", Stats}};
}

} // namespace game
