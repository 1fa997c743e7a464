/*
 * Runs trials as parallel jobs and gathers their answers. Each trial has a script file named after
 * it, which is removed when the trial returns and stays behind when it fails, so that PrintFailure
 * can show its end.
 */
#include "soak/trials.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "drive/jobs.h"

namespace game::soak {
namespace {

constexpr size_t kLinesShown = 14;

std::string ScriptPath(const Trial& trial) {
    std::string name = trial.name;
    // "a b/c" gives a-b-c.txt. Names must still differ after this, as trials that run side by side
    // each need their own file.
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c) && c != '_'; }, '-');
    return OutputPath(name + ".txt");
}

void PrintFailure(const Trial& trial, const std::string& reason) {
    std::deque<std::string> last;
    std::ifstream script(ScriptPath(trial));
    for (std::string line; std::getline(script, line);) {
        last.push_back(line);
        // Of 20 lines, the 7th to the 20th remain.
        if (last.size() > kLinesShown) last.pop_front();
    }
    fmt::print("FAILED {}: {}\n  The end of {}:\n    {}\n", trial.name, reason, ScriptPath(trial),
               fmt::join(last, "\n    "));
}

} // namespace

std::string OutputPath(std::string_view name) {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "soak";
    std::filesystem::create_directories(folder);
    return folder / name;
}

TrialResults RunTrials(const std::vector<Trial>& trials) {
    std::vector<Job> jobs;
    for (const Trial& trial : trials) {
        jobs.push_back([&trial, path = ScriptPath(trial)](const std::string& folder) {
            const std::string answer = trial.run(folder, path);
            std::filesystem::remove(path);
            return answer;
        });
    }
    TrialResults results;
    for (const JobResult& result : RunJobs(jobs)) {
        if (!result.succeeded) {
            ++results.failures;
            // One answer is added for each result, so the count so far is the index of the trial
            // at hand. A failed one must therefore add its empty answer too.
            PrintFailure(trials[results.answers.size()], result.text);
        }
        results.answers.push_back(result.succeeded ? result.text : "");
    }
    std::fflush(stdout);
    return results;
}

} // namespace game::soak
