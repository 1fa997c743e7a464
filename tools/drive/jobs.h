#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

/// Work that needs a process of its own, as every run of the game does. It is given an empty data folder,
/// and answers with a line of text.
using Job = std::function<std::string(const std::string& dataFolder)>;

struct JobResult {
    bool succeeded = false;
    /// The job's answer, or else what it threw or how it died.
    std::string text;
};

/// Runs as many at once as there are cores, or as QUARTERTURN_JOBS says. The results are in the jobs' order.
std::vector<JobResult> RunJobs(const std::vector<Job>& jobs);

} // namespace game
