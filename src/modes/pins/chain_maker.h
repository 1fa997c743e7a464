#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// Marks a ring of a chain; it does nothing.
class RingMovement : public Component {};

/// An authoring tool that hangs a chain of 3D bodies between two points, each hinged to the one before.
class ChainMaker : public Component {
public:
    /// The spacing of links.
    static constexpr float STEP = 0.35f;

    ChainMaker();

    /// Gives the chain's root, a new root of this object's scene. Both ends must be set.
    Object& Create();
    Object& Create(Object& begin, Object& end);
    /// Outlines the start in red and the end in green, for an authoring view.
    void ShowEnds();

    // Every piece but the root has a 3D body and a 3D hinge.
    Template ChainBlank;
    Template FirstRing;
    Template LastRing;
    Template Link;
    Template PreLastLink;

    Ref<Object> beginPos;
    Ref<Object> endPos;
};

} // namespace game
