#pragma once

#include <memory>
#include <string>

#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

// Flat things in the world, centred on their object in its xy plane. Lengths are in its local units.
namespace engine {

/// A picture.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Vec2 size = Vec2(0)) : sprite(sprite), size(size) {}

    static constexpr float kDesignPixelsPerUnit = 100;

    Sprite sprite;
    /// Zero takes the picture's own size. `paint.borderScale` multiplies the borders of that size.
    Vec2 size;
    /// Multiplies `paint.tint`.
    Color color = kWhite;
    SpritePaint paint;

    void Record(DrawList& list, const CameraView& view) const override;
};

/// A rounded rectangle, pill or disc: the cheapest way to draw slabs, holes and soft shadows.
class RoundedRectRenderer : public Renderer {
public:
    explicit RoundedRectRenderer(Vec2 size = Vec2(1), const RoundedRectPaint& paint = {})
        : size(size), paint(paint) {}

    Vec2 size;
    RoundedRectPaint paint;

    void Record(DrawList& list, const CameraView& view) const override;
};

/// A text, aligned about its object's origin.
class TextRenderer : public Renderer {
public:
    explicit TextRenderer(std::string text = {}, const TextStyle& style = {.size = 1},
                          const TextPaint& paint = {})
        : text(std::move(text)), style(style), paint(paint) {}

    std::string text;
    TextStyle style;
    TextPaint paint;

    void Record(DrawList& list, const CameraView& view) const override;

private:
    mutable std::shared_ptr<const TextLayout> layout;
    mutable std::string laidOutText;
    mutable TextStyle laidOutStyle;
};

} // namespace engine
