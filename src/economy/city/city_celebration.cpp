/*
 * Builds the burst of coloured paper for a plot as a child object of it, so that it goes where the
 * plot goes, and returns the emitter for the caller to play.
 */
#include "economy/city/city_celebration.h"

#include "engine/scene/object.h"

namespace game {

ParticleEmitter& AddFinishBurst(Object& plot) {
    Object& burst = plot.CreateChild("burst");
    auto& emitter = burst.Add<ParticleEmitter>(ParticleEffect{
        .colors = {Color::Hex(0xE5304F), Color::Hex(0xFF7305), Color::Hex(0xF2F15C), Color::Hex(0x21B67D),
                   Color::Hex(0x5B6FD8), Color::Hex(0xD87FDA), Color::Hex(0xFFC83D)},
        .burst = 46,
        .area = {1.6f, 0.6f},
        .lifetime = {0.9f, 1.5f},
        .speed = {3.5f, 7.5f},
        .direction = {55, 125},
        .gravity = {0, -9},
        .drag = 1.6f,
        .size = {0.14f, 0.26f},
        .aspect = 0.6f,
        .fade = 0.35f,
        .spin = {-360, 360},
        .tumble = {-540, 540},
    });
    // Otherwise enabling the object would set off the burst before any building is finished.
    emitter.playOnEnable = false;
    return emitter;
}

} // namespace game
