#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class DCHexSortHole;

/// What a hole looks like: a six-sided tile of its colour on a piece of the wooden tray. It is ringed while
/// empty, and sparkles when its screw comes home.
class HexTile : public Component {
public:
    /// From one tile's centre to the next one's.
    static constexpr float kPitch = 0.32f;

    /// With rounded corners and a point up, `width` across its sides.
    static std::vector<Vec2> Outline(float width);

    explicit HexTile(const DCHexSortHole& hole);

    void OnUpdate() override;

private:
    void Celebrate();

    const DCHexSortHole& hole;
    Object& face;
    Object& emptyRing;
    ParticleEmitter& sparkles;
    bool wasCompleted;
};

} // namespace game
