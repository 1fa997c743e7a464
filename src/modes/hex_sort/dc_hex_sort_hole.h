#pragma once

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace game {

class Screw;

/// A screw of the hex-sort board. It makes its object a whole one, with collider and model.
class DCHexSortScrew : public Component {
public:
    explicit DCHexSortScrew(Color color = kWhite);

    Screw& baseScrew;
    const Color color;
};

/// A coloured hole for one screw. Whoever fills or empties it keeps DCHexSortManager's count.
class DCHexSortHole : public Component {
public:
    explicit DCHexSortHole(Color color);

    void OnStart() override;

    /// Does nothing if it holds one already.
    void AddScrew(DCHexSortScrew& screw);
    void RemoveScrew();

    /// Whether it is completed.
    bool IsScrewSameColor() const { return currentScrew && currentScrew->color == color; }
    bool HasMisplacedScrew() const { return currentScrew && !IsScrewSameColor(); }

    const Color color;
    /// The parent of the screw that it holds.
    Object& holeTransform;
    /// From the moment a screw is sent here, though it may still be on its way.
    Ref<DCHexSortScrew> currentScrew;
};

} // namespace game
