#pragma once

// Outside services answer on the main thread and never inside the call that asked.

#include <functional>

namespace platform {

/// Delivers the answers that are waiting. The main loop calls it once, at the start of every frame.
void PumpServices();

/// Runs `answer` in the next pump.
void AnswerLater(std::function<void()> answer);

/// Runs `poll` in every pump from the next one on, until it returns true.
void PollUntilDone(std::function<bool()> poll);

/// Drops the answers and polls still waiting, as a program that ends does. A transfer under way finishes on
/// its own thread and tells no one.
void ForgetWaitingAnswers();

} // namespace platform
