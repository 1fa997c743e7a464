#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

/// A soft dark patch on the ground under its object, as a toy's contact shadow: an ellipse that fades out
/// towards its rim. It follows the object across the ground and turns with it about y, and is drawn among
/// the translucent, before them (its `sortingOrder` is -1). Lengths are in world units, whatever the
/// object's scale.
class BlobShadow : public Renderer {
public:
    explicit BlobShadow(Vec2 size = Vec2(1), float darkness = 0.3f);

    /// Across the object's x and z.
    Vec2 size;
    /// The alpha at its middle.
    float darkness;
    /// Where the ground is, in y.
    float groundHeight = 0;
    /// Above the ground, so that the depth buffer keeps it in front of it.
    float lift = 0.02f;
    Color color = kBlack;

    void Record(DrawList& list, const CameraView& view) const override;
    Vec3 SortingPoint() const override;
    bool RecordsOnlyMeshes() const override { return true; }
};

} // namespace engine
