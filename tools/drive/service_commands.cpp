// Steering and watching the outside services.

#include <map>

#include "drive/command.h"
#include "platform/services/local/local_ads.h"
#include "platform/services/local/local_store.h"
#include "platform/services/reachability.h"

namespace game {
namespace {

// Looks a word up among the modes that its caller lists, and throws before any setter is called
// when it is not there. Callers have to spell out Mode, since the compiler cannot deduce it from a
// braced list.
template <class Mode>
Mode Choose(const std::string& word, const std::map<std::string, Mode>& modes) {
    if (!modes.contains(word)) throw DriverError("unknown mode: " + word);
    return modes.at(word);
}

// The service word picks the table of modes, so a mode is valid just for its own service: `service
// store decline` passes, while `service ads decline` throws. A new mode has to be added to its
// table here before a command can name it.
void Service(Driver&, Arguments& arguments, Json&) {
    using namespace platform;
    const std::string service = arguments.Word();
    const std::string mode = arguments.Word();
    if (service == "ads") {
        SetLocalAdMode(Choose<LocalAdMode>(mode, {{"ready", LocalAdMode::Ready},
                                                  {"none", LocalAdMode::None},
                                                  {"interstitial-only", LocalAdMode::InterstitialOnly},
                                                  {"fail-show", LocalAdMode::FailShow}}));
    } else if (service == "store") {
        SetLocalStoreMode(Choose<LocalStoreMode>(mode, {{"ask", LocalStoreMode::Ask},
                                                        {"approve", LocalStoreMode::Approve},
                                                        {"decline", LocalStoreMode::Decline}}));
    } else if (service == "network") {
        // The table leads straight to the flag, so `on` gives true and any word but `on` and `off`
        // is refused.
        SetNetworkReachable(Choose<bool>(mode, {{"on", true}, {"off", false}}));
    } else {
        throw DriverError("unknown service: " + service);
    }
}

void Events(Driver& driver, Arguments&, Json& answer) {
    // Made before the loop, so the answer has an `events` array even when nothing happened.
    Json events = Json::Array();
    for (const platform::ServiceEvent& event : driver.TakeEvents()) {
        events.Add(Json::Object()
                       .Set("service", event.service)
                       .Set("name", event.name)
                       .Set("params", Json::Parse(platform::ToJson(event.params))));
    }
    answer.Set("events", events);
}

} // namespace

Commands ServiceCommands() {
    return {{"service ads|store|network MODE", Service}, {"events", Events}};
}

} // namespace game
