#pragma once

#include "puzzle/board/combo_dash_element.h"
#include "puzzle/board/screw_kinds.h"
#include "puzzle/look/screw_rig.h"

namespace engine {
class Collider2D;
}

namespace game {

class HoleBlockBrox;
class SpecialAttribute;

/// A coloured screw of the main puzzle. It stands on the art until it is selected, and then sits in a hole
/// of the holding row or of a block. It makes its object a complete screw: layer, tag, collider and model.
class BroxScrew : public ComboDashElement {
public:
    BroxScrew(TypeScrew type, Color color, int ring);
    void OnStart() override;

    void SetVisual(bool isActive) override;
    void SetColor(const Palette& palette) override;

    // The animations; `ratio` scales their durations.

    void PullOut(float ratio);
    /// Into the hole that it is parented to.
    void PushIn(float ratio);
    /// Back onto the art, after a refused tap on a tangle.
    void PushInTangle(float ratio);
    /// The wiggle of a covered partner in a refused tangle. Its length is fixed.
    void PullOutTangleConnector(float ratio);

    bool IsStar() const { return currentType == TypeScrew::Star; }
    /// False only for a tangled screw whose pair cannot move.
    bool IsNormalScrew() const;
    /// Shown, and under no bar.
    bool CheckActive() const;
    /// Under neither a bar nor a part of a special screw.
    bool CheckActiveOnScene() const;

    void SetHoleOwn(HoleBlockBrox& hole);
    /// Frees the hole that it is in, if any.
    void RemoveHoleOwn();
    /// A revive also makes it a plain screw, unless it is a star.
    void RemoveSpecialAttribute(bool isRevive);

    /// The engine layer of the ring that it holds.
    int LayerRing() const { return ring; }

    TypeScrew currentType;
    Color color;
    Ref<SpecialAttribute> specialAddtribute;
    /// Selected: it is leaving or has left the art.
    bool IsScrewInBlock = false;
    /// The hole that it is in or on its way to.
    Ref<HoleBlockBrox> HoleOwn;
    /// A move or a shake is running.
    bool isMoving = false;

    const ScrewRig rig;
    Collider2D& M_Collider;

private:
    void ShowLook() const;
    void SetDepth(float z);
    void Lower(float seconds) const;

    int ring;
    float startPosZ = 0;
};

} // namespace game
