/*
 * Rays and Pulse derive their object's angle or scale from elapsed unscaled time. Confetti keeps
 * its own pieces: Throw replaces them, OnUpdate moves them and drops those that have fallen out,
 * and Draw only reads them. PopIn leaves its motion to a tween.
 */
#include "screens/kit/flourishes.h"

#include <cmath>

#include "engine/animation/ambient.h"
#include "engine/render/draw_list.h"
#include "platform/random.h"

namespace game {

Rays::Rays(Color color) : Placed("fx/rays") {
    SetColor(color);
    Sized(700, 700);
}

void Rays::OnUpdate() {
    constexpr float kDegreesPerSecond = 14;
    object.SetLocalAngle(object.LocalAngle() - kDegreesPerSecond * Ambient::Delta(TimeMode::Unscaled));
}

void Pulse::OnUpdate() {
    age += Ambient::Delta(TimeMode::Unscaled);
    // Starts at scale 1 without a jump; with the defaults it peaks at 1.05 after 0.6 s and is back
    // after 1.2.
    object.SetLocalScale(1 + growth * (1 - std::cos(2 * kPi * age / period)) / 2);
}

void Pulse::OnDisable() {
    age = 0;
    // Otherwise the object would keep whatever size it had in mid-breath.
    object.SetLocalScale(1);
}

Confetti::Confetti() {
    Stretch();
}

void Confetti::Throw() {
    constexpr uint32_t kColors[] = {0xE5304F, 0xFF7305, 0xF2F15C, 0x21B67D, 0x92E9ED, 0x5B6FD8, 0xD87FDA};
    constexpr int kCount = 90;
    // A source of its own: decoration must not change what the game draws next.
    static Random random(1);
    pieces.clear();
    for (int i = 0; i < kCount; ++i) {
        // Even pieces start 20 beyond the left edge and fly right, odd ones mirror them.
        const float side = i % 2 == 0 ? -1 : 1;
        pieces.push_back({{side * (rect.Width() / 2 + 20), random.Range(-200.0f, 100.0f)},
                          {-side * random.Range(200.0f, 2300.0f), random.Range(900.0f, 3100.0f)},
                          random.Range(0.0f, kPi),
                          random.Range(-7.0f, 7.0f),
                          Color::Hex(kColors[i % std::size(kColors)])});
    }
}

void Confetti::OnUpdate() {
    constexpr float kGravity = 1100;
    constexpr float kDrag = 2.4f; // a second
    const float seconds = Time::UnscaledDelta();
    for (Piece& piece : pieces) {
        // Drag balances gravity at 1100 / 2.4, so a piece ends up falling at about 458 a second.
        piece.velocity -= (piece.velocity * kDrag + Vec2(0, kGravity)) * seconds;
        piece.position += piece.velocity * seconds;
        piece.angle += piece.spin * seconds;
    }
    // Only the lower edge counts, since a piece above the view still falls back into it.
    std::erase_if(pieces, [this](const Piece& piece) { return piece.position.y < -rect.Height() / 2 - 200; });
}

void Confetti::Draw(DrawList& list) const {
    const Affine2 toScreen = list.Transform();
    for (const Piece& piece : pieces) {
        const Vec2 along(std::cos(piece.angle), std::sin(piece.angle));
        const Vec2 origin = toScreen(piece.position);
        // Subtracting the mapped origin leaves the piece's two turned axes as pure directions.
        list.SetTransform(Affine2{toScreen(piece.position + along) - origin,
                                  toScreen(piece.position + Vec2(-along.y, along.x)) - origin, origin});
        const Vec2 half(15, 3 + 6 * std::abs(std::cos(piece.angle * 1.7f))); // It flutters edge-on.
        list.AddRoundedRect({-half, half}, {.tint = piece.color, .radius = 4});
    }
    // Later drawing on this list must not inherit the last piece's transform.
    list.SetTransform(toScreen);
}

Tween PopIn(Object& object, float delay) {
    // A tween still running on the object could go on changing its scale against the new one.
    KillTweens(object);
    object.SetLocalScale(0);
    return TweenScale(object, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(delay).Unscaled();
}

} // namespace game
