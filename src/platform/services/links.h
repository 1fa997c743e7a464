#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whether the text begins with "http://" or "https://".
bool IsWebAddress(std::string_view text);

/// Opens a web address or a "market://" store link, and refuses anything else.
bool OpenUrl(const std::string& url);

/// Opens the setting "store_page_url". False when there is none.
bool OpenStorePage();

// Other applications, by the identifier they are installed under.
bool IsAppInstalled(std::string_view appId);
bool LaunchApp(std::string_view appId);

} // namespace platform
