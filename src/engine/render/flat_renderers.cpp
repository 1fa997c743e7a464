/*
 * Turns each renderer's fields into one draw list entry. The object's world matrix goes through
 * the camera view into the list's transform, which is set before the shape is added about the
 * local origin.
 */
#include "engine/render/flat_renderers.h"

#include "engine/render/camera.h"

namespace engine {

void SpriteRenderer::Record(DrawList& list, const CameraView& view) const {
    // A sprite whose Size() is 200 by 100 becomes 2 by 1 units, so `half` is (1, 0.5).
    const Vec2 half = (size == Vec2(0) ? sprite.Size() / kDesignPixelsPerUnit : size) / 2.0f;
    SpritePaint shown = paint;
    shown.tint = {paint.tint.top * color, paint.tint.bottom * color};
    shown.borderScale /= kDesignPixelsPerUnit;
    list.SetTransform(view.PlaneToScreen(object.WorldMatrix()));
    list.AddSprite(sprite, {-half, half}, shown);
}

void RoundedRectRenderer::Record(DrawList& list, const CameraView& view) const {
    list.SetTransform(view.PlaneToScreen(object.WorldMatrix()));
    list.AddRoundedRect({-size / 2.0f, size / 2.0f}, paint);
}

void TextRenderer::Record(DrawList& list, const CameraView& view) const {
    // Compares with the copies kept at the last layout, so a change of `paint` alone reuses it.
    if (!layout || text != laidOutText || style != laidOutStyle) {
        layout = std::make_shared<const TextLayout>(LayOutText(text, style, {}));
        laidOutText = text;
        laidOutStyle = style;
    }
    list.SetTransform(view.PlaneToScreen(object.WorldMatrix()));
    list.AddText(layout, paint);
}

} // namespace engine
