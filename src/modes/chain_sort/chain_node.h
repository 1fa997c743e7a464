#pragma once

#include "engine/scene/object.h"
#include "puzzle/level/layout.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// Makes its object an anchor or a link of a chain: a coloured ring with its tag, body, collider and hinge.
class ChainNode : public Component {
public:
    /// From one node's centre to the next one's.
    static constexpr float kPitch = 0.29f;

    /// An anchor, or else a link that hangs from `above`.
    ChainNode(const layout::NamedColor& color, Object* above);

    /// Where the centre of a link would be that hung straight below `node`.
    static Vec3 PlaceBelow(const Object& node);

    /// Leaves it to be moved by hand, with the links below it dangling.
    void Unhook();
    void HookUnder(Object& node);

    /// Draws it over the other chains.
    void SetCarried(bool isCarried);
    /// Shows that what is being carried may be hung here.
    void SetInviting(bool isInviting) { halo.SetActive(isInviting); }
    void Sparkle();

private:
    Object& look;
    Object& halo;
    ParticleEmitter& sparkles;
};

} // namespace game
