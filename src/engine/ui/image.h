#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/paint.h"
#include "engine/ui/widget.h"

namespace engine {

/// A graphic of which only a part may be shown, as in a progress bar or a clock face.
class FilledGraphic : public Graphic {
public:
    float FillAmount() const { return fill.amount; }
    /// Clamped to 0..1; not a number counts as 0.
    void SetFillAmount(float amount) { fill.amount = amount > 0 ? Clamp01(amount) : 0; }

protected:
    Fill fill;
};

/// How a picture takes up a rectangle of another shape.
enum class ImageMode {
    /// Whole and undistorted, in the middle. A picture with slice borders is Sliced instead.
    Fit,
    Stretch,
    /// Undistorted and cropped to fill the rectangle: for backdrops.
    Cover,
    /// The borders keep their size and the middle stretches.
    Sliced,
    /// Repeated from the bottom left. It must stand upright, and only the straight fills apply.
    Tiled
};

/// A picture, multiplied by the graphic's colour. Its natural size is the picture's.
class Image : public Placed<Image, FilledGraphic> {
public:
    explicit Image(Sprite sprite = {}, ImageMode mode = ImageMode::Fit);

    Sprite GetSprite() const { return sprite; }
    Image& SetSprite(Sprite value);
    Image& SetMode(ImageMode value);
    Image& SetFill(FillFrom from, float amount = 1);
    Image& SetGreyscale(bool value);
    Image& SetAdditive(bool value);
    /// The scale of a sliced picture's borders, or of a tiled picture's tiles.
    Image& SetDetailScale(float scale);
    /// Shifts the tiles, by fractions of a tile, right and up.
    Image& SetTileOffset(Vec2 tiles);

    void Draw(DrawList& list) const override;

private:
    void DrawTiles(DrawList& list, SpritePaint paint) const;

    Sprite sprite;
    ImageMode mode;
    bool greyscale = false;
    bool additive = false;
    float detailScale = 1;
    Vec2 tileOffset{0};
};

} // namespace engine
