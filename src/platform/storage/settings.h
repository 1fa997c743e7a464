#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A text member of `settings.json` in the data folder, where a deployment keeps its addresses and keys
/// (docs/services.md lists them). Empty when absent. Values may be secret: never log them.
/// A name that ends in "_url" is an address: a value that is not `IsWebAddress` is logged once by name
/// and reads as empty, so that nothing leaves the machine.
std::string GetSetting(std::string_view name);

} // namespace platform
