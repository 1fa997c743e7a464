#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/paint.h"

namespace engine {

class Mesh;
struct TextLayout;

/// A map of the plane: the images of the two axes and of the origin.
struct Affine2 {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// What a projection does to the xy plane around its origin.
    static Affine2 OfPlane(const Mat4& m);

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    bool operator==(const Affine2&) const = default;
};

/// What is to be on the screen, back to front. Recording is cheap and needs no GL, and two recordings
/// can be compared to see whether there is anything new to draw.
class DrawList {
public:
    struct SpriteShape {
        Sprite sprite;
        Bounds2 rect;
        SpritePaint paint;
        bool operator==(const SpriteShape&) const = default;
    };
    struct RoundedRectShape {
        Bounds2 rect;
        RoundedRectPaint paint;
        bool operator==(const RoundedRectShape&) const = default;
    };
    struct TextShape {
        std::shared_ptr<const TextLayout> layout;
        TextPaint paint;
        bool operator==(const TextShape&) const = default;
    };
    struct LineShape {
        std::vector<Vec2> points;
        LinePaint paint;
        /// Each point's share of the paint's width; empty where all have the whole of it.
        std::vector<float> widths;
        /// Where it is widest.
        float Width() const;
        bool operator==(const LineShape&) const = default;
    };

    /// How a 3D camera (`Camera::is3D`) shows a mesh: in depth, lit by its world, cut at its near plane.
    struct Solid {
        /// With its directions turned into the camera's coordinates.
        WorldLight light;
        /// In the camera's units: what is nearer is cut away.
        float nearClip = 0.1f;
        /// The camera's, from the world's coordinates to its own.
        Mat4 worldToView{1};
        bool operator==(const Solid&) const = default;
    };

    struct MeshShape {
        std::shared_ptr<const Mesh> mesh;
        /// From the mesh's coordinates to the camera's.
        Mat4 toView;
        /// From there to screen pixels, once divided by w.
        Mat4 projection;
        MeshPaint paint;
        /// A solid mesh keeps only where dot(cut, (point in the camera's coordinates, 1)) >= 0; zero keeps
        /// all.
        Vec4 cut{0};
        /// Drawn in depth rather than in the list's order.
        std::optional<Solid> solid;
        bool operator==(const MeshShape&) const = default;
    };

    /// What applies to every kind of shape.
    struct State {
        Affine2 toScreen;
        /// In screen pixels.
        Bounds2 clip{Vec2(-1e9f), Vec2(1e9f)};
        float alpha = 1;
        bool greyscale = false;
        bool operator==(const State&) const = default;
    };

    struct Command {
        State state;
        std::variant<SpriteShape, RoundedRectShape, TextShape, LineShape, MeshShape> shape;
        bool operator==(const Command&) const = default;
    };

    /// From the coordinates of the shapes that follow (y up) to screen pixels (from the top left, y down).
    void SetTransform(const Affine2& toScreen) { state.toScreen = toScreen; }
    /// The same from a matrix, of which z is ignored.
    void SetTransform(const Mat4& m) { SetTransform(Affine2{Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}); }
    const Affine2& Transform() const { return state.toScreen; }
    /// Multiplies the alpha of the shapes that follow.
    void SetAlpha(float alpha) { state.alpha = alpha; }
    void SetGreyscale(bool greyscale) { state.greyscale = greyscale; }

    /// Narrows the clip to the box on the screen around `rect`, as the present transform places it.
    void PushClip(const Bounds2& rect);
    void PopClip();

    /// Without a picture, nothing is drawn.
    void AddSprite(Sprite sprite, const Bounds2& rect, const SpritePaint& paint = {});
    void AddRoundedRect(const Bounds2& rect, const RoundedRectPaint& paint = {});
    /// Layouts are compared by address: keep one for as long as the text stays the same.
    void AddText(std::shared_ptr<const TextLayout> layout, const TextPaint& paint = {});
    void AddLine(std::vector<Vec2> points, const LinePaint& paint = {});
    /// A line whose width changes along it: `widths` has a share of the paint's width for each point.
    void AddLine(std::vector<Vec2> points, std::vector<float> widths, const LinePaint& paint);
    void AddMesh(MeshShape shape);

    /// Makes the meshes among the commands from `first` on solid, and puts the opaque ones first (nearest
    /// first), then the translucent ones, then what is flat, each of those two in the order recorded.
    void MakeSolid(size_t first, const Solid& solid);

    /// No transform, clip, alpha or greyscale.
    void ResetState();
    void Clear();
    const std::vector<Command>& Commands() const { return commands; }

private:
    /// Whether anything drawn within `rect` and `margin` around it could be seen.
    bool Shows(const Bounds2& rect, float margin = 0) const;

    State state;
    std::vector<Bounds2> outerClips;
    std::vector<Command> commands;
};

/// The box on the screen, in pixels, outside which `after` looks as `before` does: empty if they are the
/// same. Nothing if that cannot be told, as when they differ in a mesh or in how many things they hold.
std::optional<Bounds2> ChangedArea(const DrawList& before, const DrawList& after);

} // namespace engine
