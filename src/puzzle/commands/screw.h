#pragma once

#include "puzzle/look/screw_rig.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

/// A pin of the pin-and-bar and hex-sort modes. It makes its object a complete pin: layer, tag, collider
/// and model.
class Screw : public Component {
public:
    static constexpr Color kSteel = Color::Hex(0x9AA7CC);

    explicit Screw(Color color = kSteel);
    void OnStart() override;

    void PullOut();
    /// Makes no sound: that is the caller's.
    void PushIn();
    /// Puts on the equipped skin, except in the daily challenge.
    void GetMesh();
    void KillAnimation();

    MeshRenderer& MeshFilter() const { return rig.model; }

    CircleCollider2D& M_Collider;
    const ScrewRig rig;
    const Color color;
};

} // namespace game
