#pragma once

#include "core/prelude.h"
#include "engine/render/particles.h"
#include "engine/scene/object.h"

// The looks of the figures' body effects: a tint that the body takes on, and a small burst of paint or
// sparkles thrown from the chest. Sizes in metres.
namespace engine {
class MeshRenderer;
}

namespace game::body_effects {

/// What the body's colours are multiplied by at the height of each effect.
inline constexpr Color kHurt = Color::Hex(0xFF8F8F);
inline constexpr Color kIce = Color::Hex(0xB8E8FF);
inline constexpr Color kShock = Color::Hex(0xFFF5A8);

/// Drops of red and pink paint.
ParticleEffect Hurt();
/// Snowflake sparkles that drift down.
ParticleEffect Frost();
/// Chips of ice that fall away.
ParticleEffect Thaw();
/// Yellow sparks that crackle out.
ParticleEffect Sparks();

/// A see-through block of ice around the figure's body, hidden until it is frozen; `amount` 0..1 sets how
/// much it shows. The box is in the figure's coordinates.
MeshRenderer& AddIceShell(Object& figure, Vec3 min, Vec3 max);
void ShowIceShell(MeshRenderer& shell, float amount);

/// Throws the effect once from `height` metres up the figure; it removes itself when it has played.
void Burst(Object& figure, ParticleEffect effect, float height);

} // namespace game::body_effects
