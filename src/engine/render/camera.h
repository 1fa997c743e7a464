#pragma once

#include "engine/math/ray.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

/// How a camera sees the world at one moment.
struct CameraView {
    Mat4 worldToView{1};
    /// To screen pixels, once divided by w.
    Mat4 projection{1};

    /// Pixels from the top left, and as z the distance in front of the camera.
    Vec3 ToScreen(Vec3 world) const;
    /// Places an object's xy plane on the screen: exact but for perspective across the object itself.
    Affine2 PlaneToScreen(const Mat4& localToWorld) const;
    /// How many pixels one world unit covers at that point.
    float PixelsPerUnit(Vec3 world) const;
};

/// Looks along its object's z axis and draws the renderers on the layers of its mask.
class Camera : public Component {
public:
    bool orthographic = false;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// On a screen narrower than this (width over height), the view grows so as to keep its width.
    float minAspect = 0;
    /// On a screen narrower still than this (below `minAspect`), the view stops growing and keeps the height
    /// it has at this shape, its sides cut: a very tall phone sees what one of this shape sees, no more of
    /// the world above and below. 0: it grows however narrow the screen.
    float cutAspect = 0;
    /// Objects whose origin is nearer than this are not drawn; in a 3D camera, meshes are cut here instead.
    float nearClip = 0.1f;
    /// Draws its world in depth: the opaque meshes with a depth buffer, whatever their order, then the
    /// translucent ones from far to near, then what is flat, over the rest. Meshes are lit by `light` and
    /// have no antialiased fringe. Other cameras draw their renderers whole, one over another.
    bool is3D = false;
    /// Of a 3D camera's world.
    WorldLight light;
    LayerMask cullingMask = kAllLayers;
    /// Cameras draw from the lowest order up.
    int order = 0;
    /// Fills the screen first.
    Tint background = kClear;
    /// Then this covers the screen, cropped to keep its shape.
    Sprite backdrop;
    /// While something opaque hides all that it sees, it draws nothing.
    bool isCovered = false;

    /// The enabled camera of lowest order, or null.
    static Camera* Main();
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> All();

    CameraView View() const;
    /// Pixels from the top left, and as z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const { return View().ToScreen(world); }
    Vec3 ScreenToWorld(Vec2 screen, float distance) const;
    /// The point under the pixel on the plane through `point` square to `normal`, such as the floor of a 3D
    /// scene at height y (`{0, y, 0}`, `{0, 1, 0}`); nothing where the pixel's ray runs along the plane or
    /// has it behind.
    std::optional<Vec3> ScreenToPlane(Vec2 screen, Vec3 point, Vec3 normal) const;
    /// The same on the world's plane at `z`, as a 2D camera's board lies; where it misses, the ray's origin.
    Vec3 ScreenToPlane(Vec2 screen, float z = 0) const;
    Ray ScreenToRay(Vec2 screen) const;

    void Record(DrawList& list) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Pixels to the world unit: everywhere if orthographic, otherwise at a distance of one unit.
    float Zoom() const;
    void RecordBackground(DrawList& list) const;
    /// The looks of the render features on its layers, over its world.
    void RecordLooks(DrawList& list) const;
};

} // namespace engine
