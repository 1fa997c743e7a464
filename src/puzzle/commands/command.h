#pragma once

#include "core/prelude.h"
#include "engine/scene/ref.h"

namespace game {

/// One move on a board. What it animates ends with it.
class ICommand : public Owner {
public:
    bool IsDone() const { return isDone; }
    void SetIsDone(bool value) { isDone = value; }

    /// Called every frame while the command is queued: the first call starts the work, and later ones are
    /// ignored.
    virtual void Execute() = 0;
    virtual void Undo() {}

private:
    bool isDone = false;
};

enum class QueueType {
    Sequence,   ///< One at a time, and kept for undo.
    Concurrent, ///< Side by side, and forgotten.
};

} // namespace game
