#pragma once

#include "puzzle/special/special_attribute.h"

namespace engine {
class Body2D;
}

namespace game {

enum class PosIcePiece { Left, Right, Bottom };

/// A wedge of an ice block.
class IcePiece : public Component {
public:
    /// It reaches from one direction to the other, in degrees counter-clockwise from the right.
    IcePiece(PosIcePiece posPiece, float fromDegrees, float toDegrees);

    /// Flies off to its side.
    void Break();

private:
    PosIcePiece posPiece;
    Body2D& rd2D;
};

/// A cube of ice in one to three pieces, which covers a screw until the last has flown off.
class IceBlock : public Component {
public:
    /// A number out of range gives the nearest that is not.
    explicit IceBlock(int pieces);

    bool IsBreakIce() const { return numberPieces <= 0; }
    void RemovePiece();

private:
    std::vector<Ref<IcePiece>> rbPieces;
    int numberPieces;
    /// Stays whole until the last piece goes, so that the screw never looks free before it is.
    Object& frost;
    TextRenderer& count;
    Collider2D& blocker;
};

/// A frozen screw. Each move that the player makes with it uncovered breaks a piece off.
class IceScrew final : public SpecialAttribute {
public:
    IceScrew(BroxScrew& screw, int pieces);

    bool IsBreakIce() const { return iceBlock.IsBreakIce(); }
    bool CountsAsSelectable() const override { return IsBreakIce(); }

private:
    void OnCountedMove() override;

    IceBlock& iceBlock;
};

} // namespace game
