#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/scene/singleton.h"
#include "puzzle/commands/command.h"

namespace game {

/// Runs the boards' commands frame by frame and keeps the undo history. Each new level finds it empty.
class CommandStack : public Singleton<CommandStack> {
public:
    void OnStart() override;
    void OnUpdate() override;

    /// Nothing runs before the stack's next update.
    void PushCommand(std::shared_ptr<ICommand> command, QueueType queueType);
    /// Does nothing when the history is empty.
    void UndoLastCommand();
    void Clear();
    /// Moves made before a pin was removed cannot be undone.
    void HandleInvokeCommand(ICommand& command);

    /// The sequential command that ran last, done or not; or null.
    ICommand* CurrentCommand() const { return currentCommand.get(); }
    int CommandCount() const { return static_cast<int>(commandQueue.size()); }
    int OldCommandCount() const { return static_cast<int>(oldCommandStack.size()); }
    /// No command is waiting or running.
    bool IsIdle() const { return commandQueue.empty() && concurrentCommandQueue.empty(); }

private:
    void RunSequential();
    void RunConcurrent();

    std::shared_ptr<ICommand> currentCommand;
    std::deque<std::shared_ptr<ICommand>> commandQueue;
    std::vector<std::shared_ptr<ICommand>> oldCommandStack;
    std::vector<std::shared_ptr<ICommand>> concurrentCommandQueue;
};

} // namespace game
