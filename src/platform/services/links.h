#pragma once

#include <string>
#include <string_view>

#include "platform/web_address.h"

namespace platform {

/// Opens a web address or a "market://" store link, and refuses anything else.
bool OpenUrl(const std::string& url);

/// Opens the setting "store_page_url". False when there is none.
bool OpenStorePage();

// Other applications, by the identifier they are installed under.
bool IsAppInstalled(std::string_view appId);
bool LaunchApp(std::string_view appId);

} // namespace platform
