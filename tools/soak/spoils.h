#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "soak/saved_state.h"

namespace game::soak {

/// One way for a stored value to be bad.
struct Spoil {
    std::string_view name;
    /// From a sound value; nothing if this way does not apply to its kind.
    std::optional<PreferenceValue> (*apply)(const PreferenceValue& sound);
};

std::span<const Spoil> AllSpoils();

} // namespace game::soak
