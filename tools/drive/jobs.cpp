/*
 * Runs each job in a forked child with a scratch folder of its own, and gathers the answers in the
 * parent. The child leaves its answer, or the message of what it threw, in a file in that folder.
 * The parent starts children up to a limit, then waits for one to end, reads its file and deletes
 * its folder before it starts another.
 */
#include "drive/jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/files.h"

namespace game {
namespace {

constexpr size_t kLongestAnswer = 1 << 20;

// At least 1, since RunJobs could start nothing with a limit of 0. That covers an unknown core
// count, which the library reports as 0, and text that is no number, which atoi turns into 0.
size_t ProcessLimit() {
    const char* asked = std::getenv("QUARTERTURN_JOBS");
    return std::max(1, asked ? std::atoi(asked) : int(std::thread::hardware_concurrency()));
}

std::string MakeScratchFolder() {
    // mkdtemp replaces the X's in place, so the same string then holds the real name.
    std::string folder = std::filesystem::temp_directory_path() / "quarterturn-job-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    return folder;
}

std::string AnswerFile(const std::string& folder) {
    return folder + "/answer.txt";
}

std::string AnswerOf(int status, const std::string& folder) {
    // Asked first, since a killed child may have left no answer or part of one.
    if (WIFSIGNALED(status)) return strsignal(WTERMSIG(status));
    return platform::ReadWholeFile(AnswerFile(folder), kLongestAnswer).value_or("ended without an answer");
}

[[noreturn]] void RunInChild(const Job& job, const std::string& folder) {
    try {
        const std::string answer = job(folder);
        // The temporary stream closes at the end of this statement, which writes the text out.
        // _exit would not flush it, and is used so that the exit handlers and stdio buffers copied
        // from the parent are left alone.
        std::ofstream(AnswerFile(folder)) << answer;
        _exit(0);
    } catch (const std::exception& error) {
        std::ofstream(AnswerFile(folder)) << error.what();
        _exit(1);
    }
}

} // namespace

std::vector<JobResult> RunJobs(const std::vector<Job>& jobs) {
    struct Child {
        size_t job;
        std::string folder;
    };
    std::map<pid_t, Child> running;
    std::vector<JobResult> results(jobs.size());
    for (size_t next = 0; next < jobs.size() || !running.empty();) {
        if (next < jobs.size() && running.size() < ProcessLimit()) {
            const std::string folder = MakeScratchFolder();
            const pid_t id = fork();
            if (id < 0) throw std::runtime_error("cannot start a process");
            if (id == 0) RunInChild(jobs[next], folder);
            running[id] = {next++, folder};
            continue;
        }
        int status = 0;
        // Children end in any order. The process id leads back to the job's index, which puts the
        // result in its place.
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        const auto& [job, folder] = ended.mapped();
        // A status of 0 means a normal exit with code 0, so a throw and a signal both count as
        // failure.
        results[job] = {status == 0, AnswerOf(status, folder)};
        std::filesystem::remove_all(folder);
    }
    return results;
}

} // namespace game
