#pragma once

#include <array>

#include "puzzle/special/special_attribute.h"

namespace engine {
class LineRenderer;
class Body2D;
} // namespace engine

namespace game {

/// A rope that hangs between two knots and follows them.
class RopeController : public Component {
public:
    RopeController(Object& firstKnot, Object& secondKnot);
    void OnLateUpdate() override;

    /// Half a second from now it starts to fade, knots and all. Asking again changes nothing.
    void FadeRope(float duration);
    /// From 0, whole, to 1, gone.
    void SetFill(float amount);

private:
    std::array<Ref<Object>, 2> knots;
    /// Where the knots were when the rope was last laid.
    std::array<Vec3, 2> laidAt{};
    LineRenderer& edge;
    LineRenderer& core;
    LineRenderer& twist;
    bool isFading = false;
};

/// Marks the object that a level's tangles are grouped under.
class TangleManager : public Component {};

/// One of two screws that are tied together, and are taken together or not at all.
class TangleScrew final : public SpecialAttribute {
public:
    /// Gives both screws the attribute, with a rope between them; all under `parent`.
    static void Tie(Object& parent, BroxScrew& first, BroxScrew& second);
    /// Null for a screw that is not tangled.
    static TangleScrew* Of(const BroxScrew& screw);

    TangleScrew(BroxScrew& screw, BroxScrew& partner);
    void OnStart() override;

    void RemoveSpecialAttribute() override;
    bool CountsAsSelectable() const override { return CanChooseTangleScrew(); }

    BroxScrew& ScrewConnector() const { return screwConnector; }
    /// Both are uncovered, and there is room for two.
    bool IsMoveFullScrew() const;
    bool CanChooseTangleScrew() const { return IsMoveFullScrew(); }

    /// Its screw was not tapped, but follows its partner.
    bool IsActiveTangleScrew = false;

private:
    void OnSelected(BroxScrew& screw) override;
    void OnMoveDone(BroxScrew& screw);

    BroxScrew& screwConnector;
    /// The knot, which rides on the screw until the attribute is stripped.
    Body2D& rigid2DScrew;
    Ref<RopeController> rope;
    bool hasActed = false;
};

} // namespace game
