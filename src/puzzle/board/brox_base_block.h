#pragma once

#include "puzzle/board/combo_dash_element.h"
#include "puzzle/board/hole_block_brox.h"

namespace game {

class BroxScrew;

/// A row of holes that holds screws. As it stands it is the board's holding row.
class BroxBaseBlock : public ComboDashElement {
public:
    /// Makes the holes, from left to right about the object.
    explicit BroxBaseBlock(const std::vector<TypeHole>& holes);

    const std::vector<Ref<HoleBlockBrox>>& HolesBlock() const { return holesBlock; }
    void SetHoleShapeEditor(const std::vector<TypeHole>& types);
    /// The first empty hole that such a screw could sit in, or null.
    HoleBlockBrox* GetTargetHole(TypeScrew type) const;

    /// The hole that this block offers the screw, whatever its colour; null when it has none.
    virtual HoleBlockBrox* AddScrewToBlock(const BroxScrew& screw) const;
    /// Reserves the hole for the screw.
    virtual void CheckBox(HoleBlockBrox& hole, BroxScrew& screw);
    /// The screw's move has started.
    virtual void AddScrew(BroxScrew& screw, HoleBlockBrox& hole);
    /// A screw has arrived.
    virtual void CheckComplete();
    virtual void Complete() {}
    void RemoveScrew(BroxScrew& screw);

    bool CheckHoleAvailable() const { return NumberHoleRemains() > 0; }
    int NumberHoleRemains() const;
    /// Whether the row has a free hole, or holds a screw that is about to move into an open block.
    bool CanAddToBlockTemp() const;
    /// Whether every screw has arrived.
    bool CheckCompleteBlock() const;

    /// Grows by a hole of kind All, at the right end and the left in turn. It can be used at once, and
    /// shows once the screwdriver has drilled it.
    void AddHole();

    /// In the order their moves started.
    std::vector<Ref<BroxScrew>> screws;

protected:
    /// The first free hole that fits. A star screw fits only one kind, any other all kinds but Star.
    HoleBlockBrox* FreeHoleFor(const BroxScrew& screw, TypeHole kindForStars) const;

private:
    HoleBlockBrox& MakeHole(TypeHole type, float x);
    void AutoCenterHole();

    std::vector<Ref<HoleBlockBrox>> holesBlock;
};

} // namespace game
