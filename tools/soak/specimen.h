#pragma once

#include <filesystem>

#include "soak/saved_state.h"
#include "soak/script.h"

namespace game::soak {

/// A save that real play has made, and a sound value for every key that the play stored or asked for.
struct Specimen {
    std::filesystem::path folder;
    PreferenceMap values;
    /// The keys that the backup holds too.
    std::set<std::string> precious;
};

/// Nothing if the play failed, which has then been printed.
std::optional<Specimen> MakeSpecimen(uint64_t seed);

/// Looks at everything in the lobby, wins, loses, and plays on.
void PlayOn(Script& script);

} // namespace game::soak
