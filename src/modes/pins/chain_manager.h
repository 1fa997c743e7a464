#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

class ICommand;
enum class Booster;

/// How the direct children of a bar or chain stood at one moment, in their order.
struct ChainPosition {
    /// In the world.
    std::vector<Vec3> poses;
    /// Euler angles, in degrees.
    std::vector<Vec3> rotations;
    std::vector<bool> isKine;
};

/// Remembers how a bar or chain stood before each move that can still be undone.
class ChainHistory : public Component {
public:
    void OnStart() override;

    /// A move adds a snapshot. A removal cannot be undone, and so starts the history anew.
    void HandleInvokeCommand(ICommand& command);
    virtual void Push();
    /// Does nothing when the history is empty.
    virtual void Undo();
    void SetPositions(const ChainPosition& snapshot);

    /// The newest is last.
    std::vector<ChainPosition> SavedPositions;

private:
    virtual bool IsKinematic(const Object& part) const = 0;
    /// For a part that has just been put back.
    virtual void ResetBody(Object& part, bool isKinematic) const = 0;
};

/// The history of a bar or chain in the 2D world. It goes back with every undone move.
class ChainManager2D final : public ChainHistory {
public:
    void OnStart() override;

    /// Lets its parts pass through one another.
    void Init();
    void UndoHandler() { Undo(); }
    void Undo() override;

private:
    bool IsKinematic(const Object& part) const override;
    void ResetBody(Object& part, bool isKinematic) const override;
};

/// The history of a chain in the 3D world. It goes back with either undo booster.
class ChainManager final : public ChainHistory {
public:
    void OnStart() override;

    void ActivateBoosterHandler(Booster booster);
    void Push() override;
    void Undo() override;

private:
    bool IsKinematic(const Object& part) const override;
    void ResetBody(Object& part, bool isKinematic) const override;
};

} // namespace game
