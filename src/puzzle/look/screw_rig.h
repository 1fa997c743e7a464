#pragma once

#include "engine/scene/object.h"
#include "puzzle/look/screw_mesh.h"

namespace engine {
class MeshRenderer;
class Renderer;
} // namespace engine

namespace game {

/// The nested pivots that a screw or pin is animated by: axis > tilt > spin > lift > model. In all but
/// the model, y runs along the shank into the board.
struct ScrewRig {
    static constexpr float kLift = 0.5f;
    static constexpr float kTiltDegrees = -36;

    /// Turns `axis` to point into the board and builds the rest under it.
    explicit ScrewRig(Object& axis);
    /// The world rotation of an axis. Tilted, it leans the head up the screen.
    static Quat IntoBoard();

    void Show(const ScrewLook& look) const;
    /// How the recess is turned at rest.
    void SetTwist(float degrees) const;

    Object& tilt;
    Object& spin;
    Object& lift;
    MeshRenderer& model;
    /// Stays on the board when the screw is lifted.
    Renderer& shadow;
};

} // namespace game
