/*
 * Builds the boards' effects from a few shared recipes for rings and sparks. Each recipe is a
 * plain ParticleEffect; Add turns it into an emitter on an object and sets its clock and drawing
 * order. The pooled effects are templates whose function adds one emitter through AddPooled, which
 * returns the whole object to the pool, and, where wanted, more through Add. The remaining
 * emitters are not pooled here, so their objects stay with the caller.
 */
#include "puzzle/look/board_effects.h"

#include "core/scene/simple_pool.h"

namespace game::effects {
namespace {

constexpr int kOverEveryPiece = 5;
constexpr Color kSparkColor = Color::Hex(0xFFE566);

ParticleEmitter& Add(Object& object, ParticleEffect effect) {
    effect.time = TimeMode::Unscaled; // Like the moves that set them off.
    auto& emitter = object.Add<ParticleEmitter>(std::move(effect));
    emitter.sortingOrder = kOverEveryPiece;
    return emitter;
}

ParticleEffect Ripple(float size, float seconds) {
    return {.sprite = "fx/ring",
            .burst = 1,
            .lifetime = seconds,
            .speed = 0,
            .size = size / 4,
            .endScale = 4,
            .fade = 0.8f};
}

// `speed` is the upper limit, and the slowest sparks get a third of it: 4 gives 1.33 to 4.
ParticleEffect Sparks(int count, float speed) {
    return {.sprite = "fx/sparkle",
            .colors = {kWhite, kSparkColor},
            .burst = count,
            .lifetime = {0.3f, 0.55f},
            .speed = {speed / 3, speed},
            .drag = 4,
            .size = {0.1f, 0.2f},
            .endScale = 0.3f};
}

} // namespace

ParticleEmitter& AddPooled(Object& object, ParticleEffect effect) {
    ParticleEmitter& emitter = Add(object, std::move(effect));
    // This despawns the object with every emitter on it, so an effect of several emitters must
    // pool the one that lasts longest. In Explosion that is the smoke, at 0.7 to 1 second; the
    // others end by 0.55.
    emitter.onStopped.Add(object, [&object] { SimplePool::Despawn(object); });
    return emitter;
}

const Template& Explosion() {
    // Built on the first call; later calls return the same template.
    static const Template source{
        "Explosion", [](Object& object) {
            AddPooled(object, {.sprite = "fx/puff",
                               .colors = {Color::Hex(0x50477A), Color::Hex(0x8D86AD)},
                               .burst = 14,
                               .lifetime = {0.7f, 1},
                               .speed = {0.6f, 2.2f},
                               .gravity = {0, 0.8f},
                               .drag = 4,
                               .size = {0.2f, 0.34f},
                               .endScale = 1.7f,
                               .fade = 0.6f});
            Add(object, {.sprite = "fx/puff",
                         .colors = {kSparkColor, Color::Hex(0xFFAB4A), Color::Hex(0xFF7305)},
                         .burst = 16,
                         .lifetime = {0.3f, 0.55f},
                         .speed = {0.3f, 2},
                         .drag = 5,
                         .size = {0.26f, 0.42f},
                         .endScale = 0.4f});
            Add(object, Sparks(14, 4));
            Add(object, Ripple(1.6f, 0.3f));
        }};
    return source;
}

const Template& IceBreak() {
    static const Template source{
        "IceBreak", [](Object& object) {
            AddPooled(object, {.sprite = "board/shard",
                               .colors = {kWhite, Color::Hex(0xBDEEFF), Color::Hex(0x7FD4FF)},
                               .burst = 12,
                               .area = Vec2(0.15f),
                               .lifetime = {0.4f, 0.7f},
                               .speed = {0.6f, 1.7f},
                               .direction = {0, 180},
                               .gravity = {0, -7},
                               .size = {0.04f, 0.09f},
                               .spin = {-400, 400}});
        }};
    return source;
}

const Template& HammerStrike() {
    static const Template source{"HammerStrike", [](Object& object) {
                                     // The sparks are pooled because they live at least 0.3
                                     // seconds, longer than the ripple's 0.25.
                                     AddPooled(object, Sparks(12, 3));
                                     Add(object, Ripple(0.9f, 0.25f));
                                 }};
    return source;
}

const Template& Celebration() {
    static const Template source{"Celebration", [](Object& object) {
                                     AddPooled(object, Sparks(40, 7));
                                     Add(object, Ripple(3, 0.3f));
                                 }};
    return source;
}

ParticleEmitter& AddSparkles(Object& object, Vec2 area) {
    ParticleEffect effect = Sparks(12, 1.4f);
    effect.area = area;
    ParticleEmitter& emitter = Add(object, std::move(effect));
    emitter.leavesTrail = true;
    return emitter;
}

// Enabling the object does not start this emitter, so the caller needs the returned reference to
// play it.
ParticleEmitter& AddTouch(Object& object) {
    ParticleEmitter& emitter = Add(object, Ripple(0.42f, 0.3f));
    emitter.playOnEnable = false;
    return emitter;
}

// Only a recipe: it has neither the unscaled clock nor the drawing order until it goes through
// AddPooled. The directions spread 30 degrees to either side of straight up, and the gravity pulls
// the chips back down.
ParticleEffect Landing() {
    return {.sprite = "board/shard",
            .burst = 14,
            .area = {0.4f, 0},
            .lifetime = {0.5f, 0.8f},
            .speed = {1.6f, 3.2f},
            .direction = {60, 120},
            .gravity = {0, -6},
            .size = {0.05f, 0.11f},
            .spin = {-400, 400}};
}

} // namespace game::effects
