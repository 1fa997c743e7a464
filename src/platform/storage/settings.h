#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A text member of `settings.json` in the data folder, where a deployment keeps its addresses and keys
/// (docs/services.md lists them). Empty when absent. Values may be secret: never log them.
std::string GetSetting(std::string_view name);

} // namespace platform
