#include "screens/overlays/popup_no_internet.h"

#include "core/config/kestal_remote_config.h"
#include "platform/services/reachability.h"
#include "screens/kit/kit.h"
#include "screens/overlays/notice_card.h"

namespace game {

PopupNoInternet::PopupNoInternet() : notice(AddChild(this, "notice").Stretch().object) {
    AddDimmer(notice);
    AddNoticeCard(notice, "board", "glyphs/wifi_off", "You are offline",
                  "The game goes on as soon as the connection is back.");
    notice.SetActive(false);
}

Routine PopupNoInternet::Watch(float seconds) {
    while (true) {
        co_await UnscaledSeconds(seconds);
        if (!KestalRemoteConfig::GetBoolConfig("config_check_internet", true)) break;
        SetOffline(!platform::IsNetworkReachable());
    }
    SetOffline(false); // No later check would lift the freeze.
}

void PopupNoInternet::SetOffline(bool offline) {
    notice.SetActive(offline);
    // A freeze lies over the time scale, so a pause that was on before it is still on after it.
    if (std::exchange(isOffline, offline) != offline) Time::SetFrozen(offline);
}

} // namespace game
