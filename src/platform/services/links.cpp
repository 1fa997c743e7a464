/*
 * Opens links and starts other installed applications through the desktop. Links are checked by
 * their scheme and reported as a service event before they are opened. Applications are found by
 * their desktop entry, whose path is then passed to a launcher program.
 */
#include "platform/services/links.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/services/local/desktop.h"
#include "platform/services/service_event.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace platform {
namespace {

/// Empty when the application is not installed.
std::string FindDesktopEntry(std::string_view appId) {
    // A slash would let the id name a file outside the applications directories.
    if (appId.empty() || appId.find('/') != std::string_view::npos) return {};
    for (const char* prefix : {"/usr/local", "/usr"}) {
        const std::string path = fmt::format("{}/share/applications/{}.desktop", prefix, appId);
        if (FileExists(path)) return path;
    }
    return {};
}

} // namespace

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url) && !url.starts_with("market://")) {
        LogWarning("Refused to open a link that is not a web or store address");
        return false;
    }
    ReportServiceEvent({"links", "Opened", {{"url", url}}});
    // Without a desktop nothing is opened, yet the call counts as a success; the event above has
    // been reported either way.
    return !HasDesktop() || SDL_OpenURL(url.c_str()) == 0;
}

bool OpenStorePage() {
    const std::string url = GetSetting("store_page_url");
    return !url.empty() && OpenUrl(url);
}

bool IsAppInstalled(std::string_view appId) {
    return !FindDesktopEntry(appId).empty();
}

bool LaunchApp(std::string_view appId) {
    const std::string entry = FindDesktopEntry(appId);
    // True means that the launcher started, not that the application came up.
    return !entry.empty() && StartDesktopProgram({"gio", "launch", entry});
}

} // namespace platform
