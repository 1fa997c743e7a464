#include "engine/render/backend/lighting.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Vec3 kTowardsLight{-0.3f, 0.6f, -0.742f};
constexpr Vec3 kHighlightNormal{-0.33f, 0.5f, -0.8f};
constexpr float kHighlightTightness = 36;

} // namespace

Color Shade(Color color, Vec3 normal) {
    const float beyondFacing = glm::dot(normal, kTowardsLight) + kTowardsLight.z;
    return beyondFacing > 0 ? color.Lighter(0.6f * beyondFacing) : color.Darker(-0.36f * beyondFacing);
}

Bitmap MakeLitBall(Color color, float gloss) {
    constexpr int kSize = 48;
    Bitmap ball(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 across = Vec2(2 * x + 1 - kSize, kSize - 2 * y - 1) / static_cast<float>(kSize);
            const float towards = std::sqrt(std::max(1 - glm::dot(across, across), 0.0f));
            const Vec3 normal = glm::normalize(Vec3(across, -towards));
            const float highlight =
                std::pow(Clamp01(glm::dot(normal, kHighlightNormal)), kHighlightTightness);
            const Color lit = Shade(color, normal).Lighter(gloss * highlight);
            ball.At(x, y) = {ToByte(lit.r), ToByte(lit.g), ToByte(lit.b), 255};
        }
    }
    return ball;
}

} // namespace engine
