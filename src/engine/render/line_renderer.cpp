/*
 * Projects a line's points one by one and records them as a single polyline, its width scaled at
 * its first point.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/camera.h"

namespace engine {

Vec3 LineRenderer::SortingPoint() const {
    if (points.empty()) return object.Position();
    return local ? object.ToWorld(points.front()) : points.front();
}

void LineRenderer::Record(DrawList& list, const CameraView& view) const {
    std::vector<Vec2> onScreen;
    onScreen.reserve(points.size());
    for (const Vec3 point : points) {
        const Vec3 projected = view.ToScreen(local ? object.ToWorld(point) : point);
        // Such a point is dropped, not clipped, so its neighbours on either side are joined
        // directly.
        if (projected.z > 0) onScreen.emplace_back(projected);
    }
    list.AddLine(std::move(onScreen),
                 {material.Resolved().color, width * view.PixelsPerUnit(SortingPoint()), closed});
}

} // namespace engine
