#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "puzzle/board/screw_kinds.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class BroxScrew;

/// One hole of a block or of the holding row. It is free, then reserved for a screw on its way, then
/// filled.
class HoleBlockBrox : public Component {
public:
    explicit HoleBlockBrox(TypeHole type);

    TypeHole Type() const { return type; }
    void SetHole(TypeHole value);
    /// Shows the shape of its kind.
    void SetShapeHole();
    /// Hides the shape but not a screw that has already come.
    void HideShape();
    /// Colours the mark in a star hole.
    void SetColorMaterialComboDash(Color color);
    /// What a screw in the hole is parented to; its y points at the viewer.
    Object& TransTargetHole() const { return transTargetHole; }

    void Own(BroxScrew& screw);
    /// Despite the name, it takes the hole.
    void SetCanSelected() { canSelected = false; }
    /// The screw has arrived.
    void AddScrew(BroxScrew& screw);
    void RemoveScrew();

    /// The screw that holds or has reserved it.
    Ref<BroxScrew> ScrewInHole;
    /// Free for a new screw.
    bool canSelected = true;
    /// Its screw has arrived.
    bool canCheckDone = false;

private:
    void SetShapeScale(float scale);

    TypeHole type;
    Object& basicShape;
    Object& starShape;
    MeshRenderer& targetRendererStar;
    Object& transTargetHole;
};

/// A screw and the hole that it goes into.
struct PairScrewHole {
    Ref<BroxScrew> Screw;
    Ref<HoleBlockBrox> Hole;
};

} // namespace game
