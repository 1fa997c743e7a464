/*
 * Keeps a queue of polls and runs each once a pump until it returns true; an answer is a poll that
 * is done after one run.
 */
#include "platform/services/service_pump.h"

#include <iterator>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::vector<std::function<bool()>> waiting;

} // namespace

void PumpServices() {
    // Taking the list first lets a poll queue others without disturbing the loop; those wait for
    // the next pump.
    auto running = std::exchange(waiting, {});
    std::erase_if(running, [](const auto& poll) { return poll(); });
    // Unfinished polls go ahead of newcomers, which keeps the order of asking.
    running.insert(running.end(), std::make_move_iterator(waiting.begin()),
                   std::make_move_iterator(waiting.end()));
    waiting = std::move(running);
}

void AnswerLater(std::function<void()> answer) {
    PollUntilDone([answer = std::move(answer)] {
        if (answer) answer();
        return true;
    });
}

void PollUntilDone(std::function<bool()> poll) {
    waiting.push_back(std::move(poll));
}

void ForgetWaitingAnswers() {
    waiting.clear();
}

} // namespace platform
