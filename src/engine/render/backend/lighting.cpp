/*
 * Computes surface colours on the CPU, under a light fixed to the camera (`Shade` and the lit
 * ball) or under a world's sun and sky (`ShadeInWorld`). Normals should have unit length, with -z
 * towards the viewer. `MakeLitBall` stores `LitBallAt` for a grid of normals, so shading becomes a
 * texture lookup.
 */
#include "engine/render/backend/lighting.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Vec3 kTowardsLight{-0.3f, 0.6f, -0.742f};
constexpr Vec3 kHighlightNormal{-0.33f, 0.5f, -0.8f};
/// More make the highlight tighter.
constexpr int kHighlightSquarings = 5;

} // namespace

Color Shade(Color color, Vec3 normal) {
    // A normal of (0, 0, -1) gives 0.742 - 0.742 = 0, so the colour is unchanged.
    const float beyondFacing = glm::dot(normal, kTowardsLight) + kTowardsLight.z;
    return beyondFacing > 0 ? color.Lighter(0.6f * beyondFacing) : color.Darker(-0.36f * beyondFacing);
}

Color ShadeInWorld(Color color, Vec3 normal, const WorldLight& light, float gloss) {
    constexpr Vec3 kTowardsViewer{0, 0, -1};
    return ShadeInWorld(color, normal, light, gloss, glm::normalize(light.towardsSun + kTowardsViewer));
}

Color ShadeInWorld(Color color, Vec3 normal, const WorldLight& light, float gloss, Vec3 glintNormal) {
    const float sunLit = std::max(glm::dot(normal, light.towardsSun), 0.0f);
    // A normal along `up` takes the sky's colour, the opposite one the ground's, and a level one
    // half of each.
    const Color fill = Lerp(light.ground, light.sky, 0.5f + 0.5f * glm::dot(normal, light.up));
    const Color lit = color * (light.sun * sunLit + fill);
    const Color clamped{std::min(lit.r, 1.0f), std::min(lit.g, 1.0f), std::min(lit.b, 1.0f), color.a};
    const float strength = gloss * light.glint;
    if (strength <= 0) return clamped;
    float glint = Clamp01(glm::dot(normal, glintNormal));
    // Five squarings raise it to the 32nd power: 0.9 falls to about 0.03.
    for (int i = 0; i < kHighlightSquarings; ++i) glint *= glint;
    return clamped.Lighter(strength * glint);
}

Color LitBallAt(Vec2 uv, Color color, float gloss) {
    const Vec2 across{2 * uv.x - 1, 1 - 2 * uv.y};
    const float squared = glm::dot(across, across);
    // Beyond the ball's edge the normal is that of the nearest rim point, so the picture's corners
    // continue the rim's colours.
    const Vec3 normal =
        squared < 1 ? Vec3(across, -std::sqrt(1 - squared)) : Vec3(across / std::sqrt(squared), 0);
    float highlight = Clamp01(glm::dot(normal, kHighlightNormal));
    for (int i = 0; i < kHighlightSquarings; ++i) highlight *= highlight;
    return Shade(color, normal).Lighter(gloss * highlight);
}

Bitmap MakeLitBall(Color color, float gloss) {
    constexpr int kSize = 48;
    Bitmap ball(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Color lit = LitBallAt((Vec2(x, y) + 0.5f) / Vec2(kSize), color, gloss);
            ball.At(x, y) = {ToByte(lit.r), ToByte(lit.g), ToByte(lit.b), 255};
        }
    }
    return ball;
}

uint32_t LightingKey(Color color, float gloss) {
    // Alpha is left out because the ball is always opaque. The first byte is made unsigned before
    // its shift reaches an int's sign bit.
    return uint32_t{ToByte(color.r)} << 24 | ToByte(color.g) << 16 | ToByte(color.b) << 8 | ToByte(gloss);
}

} // namespace engine
