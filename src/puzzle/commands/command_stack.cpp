/*
 * Runs queued moves once per frame, sequential ones singly from the front of a queue and
 * concurrent ones together. A sequential command is executed again each frame until it reports
 * itself done, then joins the undo history unless it is a RemoveCommand. Two events cut this
 * short: a new level clears everything, and the start of a RemoveCommand clears the history.
 */
#include "puzzle/commands/command_stack.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "puzzle/commands/pin_commands.h"

namespace game {

void CommandStack::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnLoadNewLevel.Add(this, &CommandStack::Clear);
    broker.OnStartInvokeCommand.Add(this, &CommandStack::HandleInvokeCommand);
}

void CommandStack::OnUpdate() {
    if (!commandQueue.empty()) RunSequential();
    if (!concurrentCommandQueue.empty()) RunConcurrent();
}

void CommandStack::RunSequential() {
    // The local copy keeps the command alive through Execute, since a listener may call Clear and
    // drop both the queue and currentCommand.
    const std::shared_ptr<ICommand> command = currentCommand = commandQueue.front();
    command->Execute();
    if (!command->IsDone() || commandQueue.empty()) return; // A listener may have loaded another level.
    commandQueue.pop_front();
    if (!dynamic_cast<RemoveCommand*>(command.get())) oldCommandStack.push_back(command);
    EventBroker::Instance()->EmitUpdateCommandStack();
}

void CommandStack::RunConcurrent() {
    // Loops over a copy, because a listener may push or clear commands meanwhile.
    for (const auto& command : std::vector(concurrentCommandQueue)) {
        command->Execute();
        if (command->IsDone()) EventBroker::Instance()->EmitUpdateCommandStack();
    }
    if (std::all_of(concurrentCommandQueue.begin(), concurrentCommandQueue.end(),
                    [](const auto& command) { return command->IsDone(); })) {
        concurrentCommandQueue.clear();
    }
}

void CommandStack::PushCommand(std::shared_ptr<ICommand> command, QueueType queueType) {
    if (queueType == QueueType::Sequence) {
        commandQueue.push_back(std::move(command));
    } else {
        concurrentCommandQueue.push_back(std::move(command));
    }
}

void CommandStack::UndoLastCommand() {
    if (oldCommandStack.empty()) return;
    // Leaves the history before Undo runs, so that listeners already see the lower
    // OldCommandCount.
    const std::shared_ptr<ICommand> command = std::move(oldCommandStack.back());
    oldCommandStack.pop_back();
    command->Undo();
    EventBroker::Instance()->EmitUpdateCommandStack();
}

void CommandStack::Clear() {
    currentCommand.reset();
    commandQueue.clear();
    oldCommandStack.clear();
    concurrentCommandQueue.clear();
}

void CommandStack::HandleInvokeCommand(ICommand& command) {
    if (dynamic_cast<RemoveCommand*>(&command)) oldCommandStack.clear();
}

} // namespace game
