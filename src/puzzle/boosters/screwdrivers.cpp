/*
 * Animates a tool that flies to a hole, drills with a puff of dust, lifts, turns and flies off,
 * then returns itself to the pool. SetOut is the entry: it picks the side, sets the start pose and
 * calls Spin, which runs it all as one tween sequence. Spin relies on that side and pose, so they
 * have to be set first.
 */
#include "puzzle/boosters/screwdrivers.h"

#include "core/scene/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/particle_emitter.h"

namespace game {
namespace {

// For the right side, in world units from the hole; the left is its mirror image.
constexpr Vec3 kPosStart{2.2f, 0.6f, 0};
constexpr Vec3 kPosDrill{-0.02f, -0.04f, 0};
constexpr Vec3 kPointUp{0.06f, 0.14f, 0};
// An offset from kPointUp and not from the hole, as its tween is relative: on the right the tool
// ends at (2.66, 0.94).
constexpr Vec3 kPosOutScreen{2.6f, 0.8f, 0};
constexpr float kAngleStart = -28;
constexpr float kAngleEnd = -55;
// Three full turns, 3 x 360, about the bit's long axis.
constexpr Vec3 kBitTurn{0, 1080, 0};

// Seconds. The hole appears after one, as the tool lifts.
constexpr float kTimeDelayMove = 0.05f;
constexpr float kTimeMoveScrew = 0.4f;
constexpr float kTimeDelayRemove = 0.25f;
constexpr float kTimeRemoveScrew = 0.27f;
constexpr float kTimeDelayOutScreen = 0.05f;
constexpr float kTimeOutScreen = 0.35f;

constexpr int kSortingOrder = 200;

// The dust lasts as long as the push into the hole, since both take kTimeRemoveScrew.
ParticleEffect Sawdust() {
    return {.colors = {Color::Hex(0xEBBC7C), Color::Hex(0xCF9250), Color::Hex(0xFFE9C2)},
            .burst = 10,
            .rate = 70,
            .duration = kTimeRemoveScrew,
            .lifetime = {0.3f, 0.55f},
            .speed = {0.6f, 1.4f},
            .direction = {10, 170},
            .gravity = {0, -5},
            .size = {0.02f, 0.045f},
            .spin = {-500, 500}};
}

} // namespace

Screwdrivers::Screwdrivers()
    : screwdriver(object.CreateChild("screwdriver")),
      xRote(screwdriver.CreateChild("xRote").SetLocalPosition({0, 0.19f, 0})),
      fxDust(object.CreateChild("fxDust")) {
    xRote.Add<SpriteRenderer>("boosters/drill_bit", Vec2(0.12f, 0.4f)).sortingOrder = kSortingOrder;
    Object& handle = screwdriver.CreateChild("handle").SetLocalPosition({0, 0.6f, 0});
    handle.Add<SpriteRenderer>("boosters/drill_handle", Vec2(0.28f, 0.56f)).sortingOrder = kSortingOrder + 1;
    fxDust.Add<ParticleEmitter>(Sawdust()).sortingOrder = kSortingOrder + 2;
}

void Screwdrivers::SetOut(bool isLeft) {
    // On the left the side is -1, so the tool starts at (-2.2, 0.6) and its angle of -28 becomes
    // 28.
    side = isLeft ? -1 : 1;
    screwdriver.SetLocalPosition(kPosStart * Vec3(side, 1, 1)).SetAngle(kAngleStart * side);
    // A tool reused from the pool still has its dust on from the last run. It must be off here for
    // Spin to start it anew.
    fxDust.SetActive(false);
    Spin();
}

// In seconds from the call: at the hole with the drill sound at 0.45, dust and push from 0.70,
// lift from 0.97 to 1.06, turn until 1.60, exit from 1.65, back in the pool at 2.00. Changing one
// time shifts all that follows.
void Screwdrivers::Spin() {
    const Vec3 mirror{side, 1, 1};
    Sequence(this)
        .Wait(kTimeDelayMove)
        .Append(TweenLocalMove(screwdriver, Vec3(0), kTimeMoveScrew))
        .Call([] { SoundManager::Instance()->PlayDrillSound(); })
        .Wait(kTimeDelayRemove)
        .Call([this] { fxDust.SetActive(true); })
        .Append(TweenLocalMove(screwdriver, kPosDrill * mirror, kTimeRemoveScrew))
        .Append(TweenLocalMove(screwdriver, kPointUp * mirror, kTimeRemoveScrew / 3))
        .Append(TweenLocalRotate(screwdriver, {0, 0, kAngleEnd * side}, kTimeRemoveScrew * 2))
        .Join(TweenTurn(xRote, kBitTurn, kTimeRemoveScrew * 2))
        .Wait(kTimeDelayOutScreen)
        .Append(TweenLocalMove(screwdriver, kPosOutScreen * mirror, kTimeOutScreen)
                    .Relative()
                    .SetEase(Ease::InQuad))
        .OnComplete([this] { SimplePool::Despawn(object); });
}

} // namespace game
