#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class MeshRenderer;
} // namespace engine

namespace game {

class Character;

/// What the vision booster shows besides its look: every watched figure that the camera cannot see, behind a
/// wall, a toy or a door or under a wardrobe's roof, drawn again over the world as a bright silhouette in
/// its colour. It draws only while the vision is on (between the broker's `OnShowEnemy` and `OnHideEnemy`),
/// and then only the hidden, so a look costs a few flat meshes.
class VisionReveal : public Renderer {
public:
    /// Seen by this camera; `blockers` are the layers of what stands in the way.
    VisionReveal(Camera& camera, LayerMask blockers);

    /// Shows this figure in this colour while it is hidden.
    void Watch(Character& figure, Color color);
    /// Floor areas (x and z, in the world) under a roof: a figure standing there is hidden from above.
    std::vector<Bounds2> roofs;

    /// The figures drawn now, as of the last late step.
    std::vector<Character*> Revealed() const;
    bool IsHidden(const Character& figure) const;

    void OnCreate() override;
    void OnLateUpdate() override;
    void Record(DrawList& list, const CameraView& view) const override;
    bool RecordsOnlyMeshes() const override { return true; }

private:
    struct Watched {
        Ref<Character> figure;
        Color color;
    };
    struct Part {
        Ref<MeshRenderer> renderer;
        Color color;
    };

    Ref<Camera> camera;
    LayerMask blockers;
    std::vector<Watched> watched;
    std::vector<Ref<Character>> revealed;
    std::vector<Part> parts;
};

} // namespace game
