#pragma once

#include "soak/checks.h"
#include "soak/specimen.h"

namespace game::soak {

/// What is done to a copy of the specimen.
struct Damage {
    std::string name;
    PreferenceMap stored;
    std::map<std::string, std::string> remote;
    std::string fileToCut;
    double shareLeft = 0;
};

/// One for each run.
std::vector<Damage> ListDamages(const Specimen& specimen, const BadDataOptions& options);

} // namespace game::soak
