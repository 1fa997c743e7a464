#pragma once

#include "engine/scene/object.h"
#include "puzzle/commands/command.h"

namespace game {

class Screw;

/// Carries a lifted pin to another hole. It can be undone.
class MoveCommand final : public ICommand {
public:
    MoveCommand(Screw& bolt, Object& oldHole, Object& newHole);

    void Execute() override;
    /// Puts the pin back at once.
    void Undo() override;
    bool IsExecuting() const { return isExecuting; }

    const Ref<Screw> bolt;
    const Ref<Object> oldHole;
    const Ref<Object> newHole;

private:
    Vec3 PinPositionAt(const Object& hole) const;
    void Finish();

    bool isExecuting = false;
};

/// Takes a pin out of the level for good, within one call.
class RemoveCommand final : public ICommand {
public:
    void Execute() override;

    Ref<Object> bolt;
    Ref<Object> hole;
};

} // namespace game
