#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class MeshRenderer;
class WorldAnchor;
class Widget;
} // namespace engine

namespace game {

class Character;

/// What the vision booster shows besides its look: every watched figure that stands, marked over the world
/// in its colour, so that a vision always shows where they are. One that the camera cannot see, behind a
/// wall, a toy or a door or under a wardrobe's roof, is drawn again as a bright silhouette; one in view
/// glows faintly, its own colours still showing through. It draws only while the vision is on (between the
/// broker's `OnShowEnemy` and `OnHideEnemy`), so a look costs a few flat meshes. Given a canvas, it also pins
/// a mark in the figure's colour over each one's head, which shows wherever the figure stands: on the
/// window's edge, the way it lies, for one out of the window.
class VisionReveal : public Renderer {
public:
    /// Seen by this camera; `blockers` are the layers of what stands in the way.
    VisionReveal(Camera& camera, LayerMask blockers);

    /// Pins the marks of the figures watched from now on to this canvas.
    void MarkOn(Object& canvas);
    /// Marks this figure in this colour while it stands.
    void Watch(Character& figure, Color color);
    /// Floor areas (x and z, in the world) under a roof: a figure standing there is hidden from above.
    std::vector<Bounds2> roofs;
    /// The HUD's pieces along the window's edges, besides the level's bar, which the marks of figures out of
    /// the window stop short of.
    std::vector<Ref<Widget>> clearOf;

    /// The figures drawn as silhouettes now, the hidden, as of the last late step.
    std::vector<Character*> Revealed() const;
    /// Every figure marked now, hidden or in view.
    std::vector<Character*> Marked() const;
    bool IsHidden(const Character& figure) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Record(DrawList& list, const CameraView& view) const override;
    bool RecordsOnlyMeshes() const override { return true; }

private:
    /// Where `clearOf` and the level's bar stand now, on the canvas.
    std::vector<Bounds2> HudPieces() const;

    struct Watched {
        Ref<Character> figure;
        Color color;
        /// Over its head, on the canvas; may be empty.
        Ref<WorldAnchor> mark;
    };
    struct Part {
        Ref<MeshRenderer> renderer;
        /// With the opacity it is drawn at.
        Color color;
    };

    Ref<Camera> camera;
    LayerMask blockers;
    std::vector<Watched> watched;
    std::vector<Ref<Character>> revealed;
    std::vector<Ref<Character>> marked;
    std::vector<Part> parts;
    /// The marks' parent, shown while the vision is on.
    Ref<Object> marks;
};

} // namespace game
