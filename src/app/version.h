#pragma once

#include <string_view>

namespace game {

/// The project's version, as "major.minor.patch".
std::string_view Version();

} // namespace game
