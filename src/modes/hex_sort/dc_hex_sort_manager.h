#pragma once

#include <vector>

#include "core/scene/singleton.h"
#include "puzzle/commands/command.h"

namespace game {

class DCHexSortHole;
class DCHexSortScrew;

/// The daily challenge's board: won when every screw sits in a hole of its own colour. It has one hole more
/// than screws. Instance() is null in a level of any other mode.
class DCHexSortManager : public Singleton<DCHexSortManager> {
public:
    using Holes = std::vector<Ref<DCHexSortHole>>;

    void OnStart() override;

    const Holes& GetListHoles() const { return holes; }
    /// Those that hold a screw of another colour, in order.
    Holes MisplacedHoles() const;

    /// The last one wins the level, unless it is taken back within a moment.
    void AddCompletion();
    void RemoveCompletion() { --completedCount; }

    // These three keep the count.

    /// Unscrews what the hole holds, and leaves it hovering there.
    DCHexSortScrew& Lift(DCHexSortHole& hole);
    /// Screws a lifted screw back into the hole that it hovers over.
    void PutBack(DCHexSortScrew& screw, DCHexSortHole& hole);
    /// Books a lifted screw into an empty hole at once, and queues its flight.
    void Send(DCHexSortScrew& screw, DCHexSortHole& from, DCHexSortHole& to, QueueType queue);

    /// While the light bulb is on, fills the hole with the first misplaced screw of its colour.
    void ActiveLightblub(DCHexSortHole& emptiedHole);

    // Set by the level's builder.

    Holes holes;
    int completedCount = 0;
    Ref<Object> tutorialCanvas;
    /// As HexLevel has it.
    std::vector<int> solution;

    bool isActiveLightBulb = false;

private:
    void OnAwake() override;
    void Seat(DCHexSortScrew& screw, DCHexSortHole& hole);
    bool IsSorted() const { return completedCount == std::ssize(holes) - 1; }
    Routine WaitForWin();
};

} // namespace game
