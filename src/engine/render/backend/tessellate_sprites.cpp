/*
 * Turns sprites and laid-out text into textured quads in the shared `geometry`. A sprite is a grid
 * of cells, one or up to nine, whose picture comes from the texture cache at a resolution that
 * suits its size on the screen. Text is drawn in layers, shadow, outline and then faces, with a
 * quad from a distance field for each glyph. Inline pictures and underlines go back through the
 * sprite and rounded rectangle code.
 */
#include <algorithm>

#include "engine/render/backend/distance_field.h"
#include "engine/render/backend/tessellator.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

/// Where a sprite is cut along one axis: as shares of its rectangle, and of its picture.
struct Cuts {
    int count = 2;
    float shown[4] = {0, 1};
    float picture[4] = {0, 1};
};

// Borders of 10 in a picture 50 long, shown 200 long at scale 1, give cuts at 0, 0.05, 0.95, 1 of
// the rectangle and 0, 0.2, 0.8, 1 of the picture: only the middle stretches.
Cuts Slice(float before, float after, float pictureLength, float scale, float shownLength) {
    if (before + after <= 0) return {};
    return {4,
            {0, before * scale / shownLength, 1 - after * scale / shownLength, 1},
            {0, before / pictureLength, 1 - after / pictureLength, 1}};
}

/// The room that an inline picture takes, centred on the capitals.
Bounds2 InlineSpriteRect(const PlacedGlyph& placed) {
    const float width = placed.glyph.advance * placed.size;
    // The picture spans 0.96 of the advance, which leaves a gap of 2% on either side; its height
    // follows from its proportions.
    const Vec2 half = Vec2(1, placed.sprite.Size().y / placed.sprite.Size().x) * (0.48f * width);
    const Vec2 center = placed.origin + Vec2(width, kCapHeight * placed.size) / 2.0f;
    return {center - half, center + half};
}

Bounds2 UnderlineRect(const PlacedGlyph& placed) {
    // The bar reaches 0.01 of the text size past the advance, so that glyphs set side by side
    // share one line without a seam.
    return {placed.origin + Vec2(0, -0.17f) * placed.size,
            placed.origin + Vec2(placed.glyph.advance + 0.01f, -0.1f) * placed.size};
}

} // namespace

void Tessellator::Add(const DrawList::SpriteShape& shape) {
    AddFilled(shape.paint.fill, shape.rect, state->toScreen, [&] { AddSprite(shape); });
}

void Tessellator::AddSprite(const DrawList::SpriteShape& shape) {
    const SpritePaint& paint = shape.paint;
    const Vec2 size = shape.rect.Size();
    const Vec2 natural = shape.sprite.Size();
    const SliceBorders borders = paint.sliced ? shape.sprite.Borders() : SliceBorders{};
    // Borders that would overlap shrink, all alike, so that corners keep their shape.
    const float borderScale =
        std::min({paint.borderScale, size.x / std::max(borders.left + borders.right, 1e-6f),
                  size.y / std::max(borders.top + borders.bottom, 1e-6f)});
    // Borders of 40 and 40 on a side 60 long bring `borderScale` down to 0.75, so that both inner
    // cuts meet at 0.5.
    const Cuts columns = Slice(borders.left, borders.right, natural.x, borderScale, size.x);
    const Cuts rows = Slice(borders.top, borders.bottom, natural.y, borderScale, size.y);

    // A sliced axis shows its corners at `borderScale`, the other is stretched as a whole. The
    // larger scale picks the resolution, so neither axis runs short of texels.
    const Vec2 scale = Scale() * Vec2(columns.count > 2 ? borderScale : size.x / natural.x,
                                      rows.count > 2 ? borderScale : size.y / natural.y);
    const TextureRegion region = textures.Picture(shape.sprite, std::max(scale.x, scale.y), state->greyscale);
    const Vec4 top = VertexColor(paint.tint.top, paint.additive);
    const Vec4 bottom = VertexColor(paint.tint.bottom, paint.additive);
    const bool opaque = region.opaque && top.a == 1 && bottom.a == 1;
    // A partial fill is clipped only after this returns, and what it uncovers must still be there.
    if (opaque && paint.fill.amount >= 1 && CoversScreen(shape.rect)) geometry.HideAllSoFar();
    geometry.Use(region.texture, !opaque);

    for (int row = 0; row < rows.count; ++row) {
        for (int column = 0; column < columns.count; ++column) {
            const uint32_t index = geometry.NextVertex();
            // Rows run from the top down, as in the picture, while y in the rectangle runs up.
            const Vec2 point = shape.rect.min + size * Vec2(columns.shown[column], 1 - rows.shown[row]);
            geometry.vertices.push_back({state->toScreen(point),
                                         region.At({columns.picture[column], rows.picture[row]}),
                                         Lerp(top, bottom, rows.shown[row])});
            if (row == 0 || column == 0) continue;
            geometry.AddQuad(index, index - 1, index - 1 - columns.count, index - columns.count);
        }
    }
}

void Tessellator::Add(const DrawList::TextShape& shape) {
    const TextPaint& paint = shape.paint;
    const std::vector<PlacedGlyph>& glyphs = shape.layout->glyphs;
    const float outline = paint.outlineColor.a > 0 ? paint.outlineWidth : 0;
    // Outlines of neighbouring letters overlap, and show through the letters, unless they fade sooner.
    const float opacity = paint.color.a * state->alpha;
    const auto addBacking = [&](Vec2 offset, Color color) {
        for (const PlacedGlyph& placed : glyphs) {
            AddGlyph(placed, offset, outline, color.WithAlpha(color.a * paint.color.a * opacity));
        }
    };
    // All backings go before all faces, or one letter's outline would cover its neighbour.
    if (paint.shadowColor.a > 0) addBacking(paint.shadowOffset, paint.shadowColor);
    if (outline > 0) addBacking(Vec2(0), paint.outlineColor);

    for (const PlacedGlyph& placed : glyphs) {
        // A glyph's own colour replaces the text's but still fades with it. Inline pictures take
        // only the alpha.
        const Color color =
            placed.color ? placed.color->WithAlpha(placed.color->a * paint.color.a) : paint.color;
        AddGlyph(placed, Vec2(0), 0, color);
        if (placed.sprite) AddSprite({placed.sprite, InlineSpriteRect(placed), {kWhite.WithAlpha(color.a)}});
        if (placed.underlined) AddRoundedRect({UnderlineRect(placed), {color}});
    }
}

void Tessellator::AddGlyph(const PlacedGlyph& placed, Vec2 offset, float grow, Color color) {
    if (placed.sprite) return;
    const TextureCache::GlyphImage& image = textures.GlyphField(placed.glyph);
    if (image.box.IsEmpty()) return;

    constexpr float kReach = DistanceField::kReach;
    const Vec2 scale = Scale();
    const float unitsPerTexel = placed.size / DistanceField::kTexelsPerEm;
    const float pixelsPerTexel = unitsPerTexel * (scale.x + scale.y) / 2;
    // The texels of the field's margin that stay blank are not drawn at all.
    const float blank = std::max(kReach - grow / unitsPerTexel - 0.5f / pixelsPerTexel, 0.5f);
    // Taken as a factor and an offset, this maps a field value of 0.5 to (kReach - blank) *
    // pixelsPerTexel. That is 0.5 without `grow`, and otherwise 0.5 plus `grow` in pixels, unless
    // `blank` is at its floor.
    const Vec2 contrast = Vec2(2 * kReach, -blank) * pixelsPerTexel;
    const Vec2 inset = blank / DistanceField::kTexelsPerEm / image.box.Size();

    geometry.Use(image.region.texture);
    const uint32_t first = geometry.NextVertex();
    const Vec4 vertexColor = VertexColor(color);
    for (const Vec2 corner : kUnitSquare) {
        // The same share places the corner and picks the texel, so trimming the margin does not
        // move the glyph.
        const Vec2 share = inset + corner * (1.0f - 2.0f * inset);
        const Vec2 point = placed.origin + offset + (image.box.min + image.box.Size() * share) * placed.size;
        geometry.vertices.push_back(
            {state->toScreen(point), image.region.At({share.x, 1 - share.y}), vertexColor, contrast});
    }
    geometry.AddQuad(first, first + 1, first + 2, first + 3);
}

} // namespace engine
