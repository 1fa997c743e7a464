#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game::soak {

/// Something to try in a process of its own. It fails by throwing or by dying.
struct Trial {
    std::string name;
    /// Given an empty data folder and the path for its Script. Returns what it has to tell, if anything.
    std::function<std::string(const std::string& dataFolder, const std::string& scriptPath)> run;
};

struct TrialResults {
    int failures = 0;
    /// In the trials' order; empty for one that failed.
    std::vector<std::string> answers;
};

/// Where scripts and prepared saves are kept: `soak/` beside the program.
std::string OutputPath(std::string_view name);

/// Runs them in parallel. Each failure is printed with its last actions, and its script is kept.
TrialResults RunTrials(const std::vector<Trial>& trials);

} // namespace game::soak
