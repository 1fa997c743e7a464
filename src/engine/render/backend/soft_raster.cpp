#include "engine/render/backend/soft_raster.h"

namespace engine {
namespace {

/// Positions are rounded to this fraction of a pixel, so that two triangles agree exactly on their edge.
constexpr int kSubpixels = 64;

using Point = glm::ivec2;

/// Twice the signed area of the triangle.
int Area(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The least area that counts as inside this edge. A pixel exactly on it goes to just one of its triangles.
int Threshold(Point from, Point to) {
    return from.y != to.y ? from.y < to.y : from.x > to.x;
}

Point ToPoint(const Vertex& vertex) {
    return Point(vertex.position * static_cast<float>(kSubpixels));
}

void Blend(Bitmap::Pixel& pixel, Vec4 color) {
    const float kept = (1 - color.a) / 255;
    pixel = {ToByte(color.r + pixel.r * kept), ToByte(color.g + pixel.g * kept),
             ToByte(color.b + pixel.b * kept), ToByte(color.a + pixel.a * kept)};
}

void Fill(const Vertex& u, const Vertex& v, const Vertex& w, Bitmap& target,
          const std::function<Color(Vec2)>& texture) {
    const Point a = ToPoint(u);
    const Point b = ToPoint(v);
    const Point c = ToPoint(w);
    const int area = Area(a, b, c);
    if (area < 0) return Fill(u, w, v, target, texture);
    if (area == 0) return;

    const glm::ivec3 thresholds{Threshold(b, c), Threshold(c, a), Threshold(a, b)};
    const Point first = glm::max(glm::min(glm::min(a, b), c) / kSubpixels, 0);
    const Point last =
        glm::min(glm::max(glm::max(a, b), c) / kSubpixels, Point(target.width, target.height) - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Point center = Point(x, y) * kSubpixels + kSubpixels / 2;
            const glm::ivec3 areas{Area(b, c, center), Area(c, a, center), Area(a, b, center)};
            if (areas.x < thresholds.x || areas.y < thresholds.y || areas.z < thresholds.z) continue;
            const Vec3 share = Vec3(areas) / static_cast<float>(area);
            const Color texel = texture(u.uv * share.x + v.uv * share.y + w.uv * share.z);
            const Vec4 color = u.color * share.x + v.color * share.y + w.color * share.z;
            Blend(target.At(x, y), color * Vec4(texel.r, texel.g, texel.b, 1));
        }
    }
}

} // namespace

void Rasterise(const Geometry& geometry, Bitmap& target, const std::function<Color(Vec2)>& texture) {
    const auto corner = [&](size_t i) -> const Vertex& { return geometry.vertices[geometry.indices[i]]; };
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        Fill(corner(i), corner(i + 1), corner(i + 2), target, texture);
    }
}

} // namespace engine
