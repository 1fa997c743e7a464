/*
 * Turns glyph outlines into distance pictures, and makes a cone-shaped one for a disc.
 * MakeDistanceField sizes a texel grid round the contours and feeds their edges to a FieldBuilder,
 * whose Finish combines the nearest distance with the winding number into bytes. Contours must be
 * added closed before Finish, or the winding would leak into later texels.
 */
#include "engine/render/backend/distance_field.h"

#include <algorithm>

#include "engine/math/bounding.h"

namespace engine {
namespace {

constexpr float kReach = DistanceField::kReach;

/// Gathers, segment by segment, how far each texel is from the outline and whether it is inside.
/// Texel centres are at whole coordinates.
class FieldBuilder {
public:
    // Starting at the reach squared caps the distances, so texels that no segment comes near end
    // up at 0 or 255.
    FieldBuilder(int width, int height)
        : width(width),
          height(height),
          squaredDistances(width * height, kReach * kReach),
          windingSteps(width * height, 0) {}

    void AddSegment(Vec2 from, Vec2 to) {
        if (from == to) return;
        AddDistances(from, to);
        const auto [top, bottom] = std::minmax(from.y, to.y);
        // The half-open range counts a shared corner once: a segment from 1.5 down to 4 takes rows
        // 2 and 3, and row 4 belongs to the one that goes on down. Level segments add nothing, so
        // the division below never meets zero.
        for (int y = static_cast<int>(std::ceil(top)); y < bottom; ++y) {
            const float x = Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
            windingSteps[y * width + static_cast<int>(std::ceil(x))] += to.y > from.y ? 1 : -1;
        }
    }

    Bitmap Finish() const {
        Bitmap bitmap(width, height);
        int winding = 0;
        for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
            // Winding carries over row ends without a reset, since closed contours cancel out
            // along each row.
            winding += windingSteps[i];
            const float distance = std::sqrt(squaredDistances[i]) * (winding ? 1 : -1);
            const auto value = static_cast<uint8_t>(127.5f * (1 + distance / kReach) + 0.5f);
            bitmap.pixels[i] = {value, value, value, value};
        }
        return bitmap;
    }

private:
    void AddDistances(Vec2 from, Vec2 to) {
        const glm::ivec2 first = glm::max(glm::min(from, to) - kReach, 0.0f);
        const glm::ivec2 last = glm::min(glm::max(from, to) + kReach, Vec2(width - 1, height - 1));
        const Vec2 along = to - from;
        const Vec2 toShare = along / glm::dot(along, along);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 offset = Vec2(x, y) - from;
                // The clamp measures a texel past an end from that end: for (0, 0) to (4, 0),
                // texel (6, 3) has share 1.5, cut to 1, and squared distance 4 + 9 = 13.
                const Vec2 away = offset - along * Clamp01(glm::dot(offset, toShare));
                float& nearest = squaredDistances[y * width + x];
                nearest = std::min(nearest, glm::dot(away, away));
            }
        }
    }

    int width;
    int height;
    std::vector<float> squaredDistances;
    /// How the winding number changes on reaching each texel from the left.
    std::vector<int> windingSteps;
};

} // namespace

DistanceField MakeDistanceField(const Glyph& glyph) {
    constexpr float kScale = DistanceField::kTexelsPerEm;
    const std::vector<std::vector<Vec2>> contours = GlyphContours(glyph);
    if (contours.empty()) return {};

    Bounds2 box = kNoBounds;
    for (const auto& contour : contours) {
        for (const Vec2 point : contour) Include(box, point);
    }
    box = {glm::floor(box.min * kScale - kReach), glm::ceil(box.max * kScale + kReach)};
    const auto toTexel = [&](Vec2 point) {
        // Glyph y runs up and rows run down, hence the flip; the half puts texel centres at whole
        // coordinates.
        return Vec2(point.x * kScale - box.min.x, box.max.y - point.y * kScale) - 0.5f;
    };

    FieldBuilder builder(static_cast<int>(box.Size().x), static_cast<int>(box.Size().y));
    for (const auto& contour : contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            builder.AddSegment(toTexel(contour[i]), toTexel(contour[(i + 1) % contour.size()]));
        }
    }
    return {builder.Finish(), {box.min / kScale, box.max / kScale}};
}

Bitmap MakeCone() {
    constexpr int kRadius = 64;
    Bitmap cone(2 * kRadius + 1, 2 * kRadius + 1);
    for (int y = 0; y < cone.height; ++y) {
        for (int x = 0; x < cone.width; ++x) {
            // Corners lie beyond the radius and clamp to 0; 32 texels from the middle gives 128.
            const uint8_t value = ToByte(1 - glm::length(Vec2(x - kRadius, y - kRadius)) / kRadius);
            cone.At(x, y) = {value, value, value, value};
        }
    }
    return cone;
}

} // namespace engine
