#pragma once

#include "puzzle/board/combo_dash_element.h"

namespace engine {
class Collider2D;
class TextRenderer;
} // namespace engine

namespace game {

class BroxScrew;

/// What makes a screw harder to take. Its object stands on the art, just in front of the screw, and builds
/// its own look.
class SpecialAttribute : public ComboDashElement {
public:
    void OnCreate() override;
    void OnStart() override;

    /// Takes it off the board. Only BroxScrew::RemoveSpecialAttribute calls this.
    virtual void RemoveSpecialAttribute() { object.Destroy(); }
    /// Whether, if uncovered, its screw keeps the level from being lost as stuck.
    virtual bool CountsAsSelectable() const = 0;

protected:
    explicit SpecialAttribute(BroxScrew& screw);

    /// Any screw has been selected.
    virtual void OnSelected(BroxScrew& screw);
    /// The player has moved another screw while this one stands uncovered. A tangled pair counts once.
    virtual void OnCountedMove() {}

    BroxScrew& baseScrew;
};

/// A child that takes the taps meant for the screw behind it, for as long as it is enabled.
Collider2D& AddScrewBlocker(Object& parent);

/// A small number in a dark disc beside the screw. Its object is the whole badge.
TextRenderer& AddCountBadge(Object& parent, int count);

/// Sounds when the body beside it starts to move during play.
class OnStartMovementSound : public Component {
public:
    void OnStart() override { wasSleeping = IsStill(); }
    void OnUpdate() override;
    void OnLateUpdate() override { wasSleeping = IsStill(); }

private:
    bool IsStill() const;

    bool wasSleeping = true;
};

/// Lets the body beside it fall when the screw that it hangs on is selected.
class PhysicRelease : public Component {
public:
    explicit PhysicRelease(BroxScrew& screw);
    void OnStart() override;

private:
    Ref<BroxScrew> screw;
};

/// Keeps the property "_UnscaledTime" of the mesh beside it up to date.
class QuadUpdate : public Component {
public:
    void OnUpdate() override;
};

} // namespace game
