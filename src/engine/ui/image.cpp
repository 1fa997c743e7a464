/*
 * Draws a sprite into its rectangle in the way its mode asks. Setting a sprite also sets the
 * rectangle's natural size; the other setters only store what Draw reads later. Most modes add one
 * sprite and leave the fill to the paint, while tiling adds many and cuts the fill out with a
 * clip.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

Bounds2 Around(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

Bounds2 FilledPart(Bounds2 bounds, Fill fill) {
    // With a width of 200 and an amount of 0.25, 150 is hidden, taken from the side opposite the
    // one the fill starts from. Fills other than these four leave the bounds whole.
    const Vec2 hidden = bounds.Size() * (1 - fill.amount);
    if (fill.from == FillFrom::Left) bounds.max.x -= hidden.x;
    if (fill.from == FillFrom::Right) bounds.min.x += hidden.x;
    if (fill.from == FillFrom::Bottom) bounds.max.y -= hidden.y;
    if (fill.from == FillFrom::Top) bounds.min.y += hidden.y;
    return bounds;
}

} // namespace

Image::Image(Sprite sprite, ImageMode mode) : mode(mode) {
    SetSprite(sprite);
}

Image& Image::SetSprite(Sprite value) {
    sprite = value;
    // An empty sprite leaves the natural size as it was.
    if (sprite) rect.SetNaturalSize(sprite.Size());
    return *this;
}

Image& Image::SetMode(ImageMode value) {
    mode = value;
    return *this;
}

Image& Image::SetFill(FillFrom from, float amount) {
    fill.from = from;
    SetFillAmount(amount);
    return *this;
}

Image& Image::SetGreyscale(bool value) {
    greyscale = value;
    return *this;
}

Image& Image::SetAdditive(bool value) {
    additive = value;
    return *this;
}

Image& Image::SetDetailScale(float scale) {
    detailScale = scale;
    return *this;
}

Image& Image::SetTileOffset(Vec2 tiles) {
    tileOffset = tiles;
    return *this;
}

void Image::Draw(DrawList& list) const {
    if (!sprite || Alpha() <= 0) return;
    // Only ever turned on here, so that an image that is not grey itself stays grey inside a grey
    // group.
    if (greyscale) list.SetGreyscale(true);
    const bool sliced =
        mode == ImageMode::Sliced || (mode == ImageMode::Fit && sprite.Borders() != SliceBorders{});
    const SpritePaint paint{
        .tint = GetColor(), .sliced = sliced, .borderScale = detailScale, .fill = fill, .additive = additive};
    const Bounds2 bounds = rect.LocalBounds();
    // A sprite of 100 by 50 in a square of 200 has ratios 2 and 4: Fit draws it at 200 by 100,
    // Cover at 400 by 200 with the sides clipped.
    const Vec2 ratio = bounds.Size() / sprite.Size();

    if (sliced || mode == ImageMode::Stretch) {
        list.AddSprite(sprite, bounds, paint);
    } else if (mode == ImageMode::Fit) {
        list.AddSprite(sprite, Around(bounds.Center(), sprite.Size() * std::min(ratio.x, ratio.y)), paint);
    } else if (mode == ImageMode::Cover) {
        list.PushClip(bounds);
        list.AddSprite(sprite, Around(bounds.Center(), sprite.Size() * std::max(ratio.x, ratio.y)), paint);
        list.PopClip();
    } else {
        DrawTiles(list, paint);
    }
}

void Image::DrawTiles(DrawList& list, SpritePaint paint) const {
    // The lower limit keeps a tiny detail scale from dividing by zero or asking for endless tiles.
    const Vec2 tile = glm::max(sprite.Size() * detailScale, Vec2(1));
    // The fill is moved out of the paint, or each tile would be cut by it as well as the whole.
    const Bounds2 shown = FilledPart(rect.LocalBounds(), std::exchange(paint.fill, {}));
    // An offset of 0.25 starts the first tile 0.75 of a tile before the corner, which shifts the
    // pattern 0.25 forwards without leaving a gap.
    const Vec2 first = rect.LocalBounds().min - glm::fract(-tileOffset) * tile;
    const glm::ivec2 count(glm::ceil((shown.max - first) / tile));
    list.PushClip(shown);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 index(column, row);
            list.AddSprite(sprite, {first + index * tile, first + (index + 1.0f) * tile}, paint);
        }
    }
    list.PopClip();
}

} // namespace engine
