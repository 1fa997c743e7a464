#pragma once

#include "core/prelude.h"
#include "engine/render/particle_emitter.h"

namespace game {

/// Seconds a finished town is shown, the camera drawn back over it and its banner up, before the notice of
/// the next town covers it.
constexpr float kTownCelebrationSeconds = 2.6f;
/// Seconds of the camera's move back over the whole finished town.
constexpr float kTownViewSeconds = 0.9f;

/// Paper in the interface's colours and gold sparkles thrown up over a plot as its building is finished,
/// metres; they play when asked.
ParticleEmitter& AddFinishBurst(Object& plot);

} // namespace game
