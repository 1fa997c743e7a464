#pragma once

#include "core/prelude.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/object.h"

// The boards' particle effects. They are drawn over every piece.
namespace game::effects {

// For SimplePool; each goes back to the pool when it has played.
const Template& Explosion();
const Template& IceBreak();
const Template& HammerStrike();
const Template& Celebration();

/// Makes the object an effect that goes back to its pool when it has played.
ParticleEmitter& AddPooled(Object& object, ParticleEffect effect);

/// Plays over an area whenever the object is activated.
ParticleEmitter& AddSparkles(Object& object, Vec2 area);
/// A ripple, played by hand.
ParticleEmitter& AddTouch(Object& object);

/// Chips that jump up from where something has landed.
ParticleEffect Landing();

} // namespace game::effects
