#pragma once

#include <string_view>

namespace platform {

/// Whether the text is an "http" or "https" URL with a host: the only kind of address that the game
/// connects to or opens. No spaces or control characters; a port, if given, is a number up to 65535.
bool IsWebAddress(std::string_view text);

} // namespace platform
