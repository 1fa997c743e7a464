#pragma once

#include "puzzle/special/special_attribute.h"

namespace engine {
class HingeJoint2D;
class Body2D;
class SpriteRenderer;
} // namespace engine

namespace game {

/// A taut chain from its object to a ring around the screw that locks it.
class ChainDepend : public Component {
public:
    explicit ChainDepend(Vec2 ringPosition);

    /// Comes apart link by link, from the ring's end.
    void Falling();

private:
    Ref<Body2D> rbFirstChain;
    Ref<Body2D> rbLastChain;
    std::vector<Ref<HingeJoint2D>> listHingeJoint;
};

/// The clasp that a chain holds across its screw.
class ChainLock : public Component {
public:
    ChainLock();

    void DissapearChain(float duration);
    /// From 0, whole, to 1, gone.
    void SetFill(float amount);

private:
    SpriteRenderer& clasp;
};

/// Marks the object that a level's chains are grouped under.
class ChainScrewManager : public Component {};

/// A screw that stays put until every screw that it is chained to has been selected.
class ChainScrew final : public SpecialAttribute {
public:
    ChainScrew(BroxScrew& screw, const std::vector<BroxScrew*>& locks);

    bool IsActiveChainScrew() const { return chains.empty(); }
    bool CountsAsSelectable() const override { return IsActiveChainScrew(); }

private:
    struct Chain {
        Ref<BroxScrew> screwLock;
        Ref<ChainDepend> depend;
        Ref<ChainLock> lock;
    };

    void OnSelected(BroxScrew& screw) override;

    /// Those that still hold.
    std::vector<Chain> chains;
    Collider2D& colliderBlock;
};

} // namespace game
