/*
 * Turns world points into pixels and back, and records what the enabled cameras see. Cameras join
 * a shared list when enabled and leave it when disabled; Main and All read it. View and
 * ScreenToWorld undo each other and both take their scale from Zoom, so a change to one must be
 * matched in the other. Record puts down the background, then the sorted renderers, then the
 * looks.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <tuple>

#include "engine/render/render_feature.h"
#include "engine/render/renderer.h"
#include "platform/input.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Vec2 ScreenExtent() {
    const platform::ScreenSize size = platform::GetScreenSize();
    return Vec2(size.width, size.height);
}

} // namespace

Vec3 CameraView::ToScreen(Vec3 world) const {
    const Vec4 point = projection * (worldToView * Vec4(world, 1));
    // In perspective, w is 0 on the camera's own plane; the tiny divisor keeps the result finite.
    // Points behind the camera come out mirrored, with a negative z.
    return {Vec2(point) / (std::abs(point.w) > 1e-6f ? point.w : 1e-6f), point.z};
}

Affine2 CameraView::PlaneToScreen(const Mat4& localToWorld) const {
    return Affine2::OfPlane(projection * worldToView * localToWorld);
}

float CameraView::PixelsPerUnit(Vec3 world) const {
    return projection[0].x / (projection * (worldToView * Vec4(world, 1))).w;
}

Camera* Camera::Main() {
    const auto& cameras = EnabledCameras();
    // Of equal orders the first enabled wins, which agrees with the stable sort in All.
    return cameras.empty() ? nullptr : *std::ranges::min_element(cameras, {}, &Camera::order);
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = EnabledCameras();
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

float Camera::Zoom() const {
    const Vec2 screen = ScreenExtent();
    // On a 400 by 1000 screen, a minAspect of 0.5 scales as if it were 800 high, which keeps the
    // width in view. A cutAspect of 0.45 as well makes that 1000 * 0.45 / 0.5 = 900, and the sides
    // are cut.
    float height = minAspect > 0 ? std::min(screen.y, screen.x / minAspect) : screen.y;
    if (minAspect > 0 && cutAspect > 0 && screen.x < screen.y * cutAspect)
        height = screen.y * std::min(cutAspect / minAspect, 1.0f);
    return height / 2 / (orthographic ? orthographicSize : std::tan(Radians(fieldOfView / 2)));
}

CameraView Camera::View() const {
    const Quat unturn = glm::conjugate(object.Rotation());
    CameraView view{.worldToView = glm::mat4_cast(unturn)};
    view.worldToView[3] = Vec4(unturn * -object.Position(), 1);

    const Vec2 center = ScreenExtent() / 2.0f;
    const float zoom = Zoom();
    view.projection[0].x = zoom;
    view.projection[1].y = -zoom;
    // In perspective w becomes the distance, so the centre is multiplied by it here and survives
    // the division. Orthographic w stays 1 and the centre is a plain offset.
    view.projection[2] = orthographic ? Vec4(0, 0, 1, 0) : Vec4(center, 1, 1);
    view.projection[3] = orthographic ? Vec4(center, 0, 1) : Vec4(0);
    return view;
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float distance) const {
    // Zoom holds at one unit, so a perspective offset grows with distance. At distance 0 it
    // vanishes, which gives ScreenToRay the camera's position as origin.
    const Vec2 offset = (screen - ScreenExtent() / 2.0f) * Vec2(1, -1) / Zoom();
    return object.Position() + object.Rotation() * Vec3(offset * (orthographic ? 1 : distance), distance);
}

std::optional<Vec3> Camera::ScreenToPlane(Vec2 screen, Vec3 point, Vec3 normal) const {
    const Ray ray = ScreenToRay(screen);
    const float towards = glm::dot(ray.direction, normal);
    if (std::abs(towards) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / towards;
    if (distance < 0) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

Vec3 Camera::ScreenToPlane(Vec2 screen, float z) const {
    return ScreenToPlane(screen, {0, 0, z}, {0, 0, 1}).value_or(ScreenToRay(screen).origin);
}

Ray Camera::ScreenToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld(screen, 0);
    return {origin, glm::normalize(ScreenToWorld(screen, 10) - origin)};
}

void Camera::Record(DrawList& list) const {
    if (isCovered) return;
    struct Entry {
        std::tuple<int, float, uint64_t> key;
        const Renderer* renderer;
    };
    RecordBackground(list);

    const CameraView view = View();
    std::vector<Entry> entries;
    for (const Renderer* renderer : Renderer::All()) {
        if (!(cullingMask & MaskOf(renderer->object.Layer()))) continue;
        const float distance = (view.worldToView * Vec4(renderer->SortingPoint(), 1)).z;
        // A mesh whose origin lies before the near plane can still reach into view, so a 3D camera
        // keeps it.
        if (!(distance >= nearClip) && !(is3D && renderer->RecordsOnlyMeshes())) continue;
        // Far before near: distances 10 and 4 give -10 and -4. The serial settles ties, so that
        // equal renderers do not swap places between frames.
        entries.push_back({{renderer->sortingOrder, -distance, renderer->Serial()}, renderer});
    }
    std::ranges::sort(entries, {}, &Entry::key);
    const auto record = [&](bool overWorld) {
        for (const Entry& entry : entries) {
            if (entry.renderer->overWorld != overWorld) continue;
            list.SetTransform(Affine2{});
            entry.renderer->Record(list, view);
        }
    };
    // Commands before this index belong to the background or to earlier passes and cameras, and
    // MakeSolid must not reorder them.
    const size_t first = list.Commands().size();
    record(false);
    if (is3D) {
        const glm::mat3 turn(view.worldToView);
        WorldLight seen = light;
        seen.towardsSun = turn * light.towardsSun;
        seen.up = turn * light.up;
        list.MakeSolid(first, {.light = seen, .nearClip = nearClip, .worldToView = view.worldToView});
    }
    record(true);
    RecordLooks(list);
}

void Camera::RecordLooks(DrawList& list) const {
    const Vec2 half = ScreenExtent() / 2.0f;
    for (const RenderFeature* feature : RenderFeature::All()) {
        if (!(cullingMask & MaskOf(feature->object.Layer()))) continue;
        list.ResetState();
        list.SetTransform(Affine2{.y = {0, -1}, .origin = half});
        feature->look.Record(list, {-half, half});
    }
}

void Camera::RecordBackground(DrawList& list) const {
    const Vec2 half = ScreenExtent() / 2.0f;
    list.SetTransform(Affine2{.y = {0, -1}, .origin = half});
    list.AddRoundedRect({-half, half}, {.tint = background});
    if (!backdrop) return;
    // A backdrop of 100 by 100 on a 400 by 800 screen has stretches 2 and 4; the larger makes it
    // 800 by 800, with 200 cut from each side.
    const Vec2 stretch = half / backdrop.Size();
    const Vec2 cover = backdrop.Size() * std::max(stretch.x, stretch.y);
    list.AddSprite(backdrop, {-cover, cover});
}

} // namespace engine
