/*
 * Packs padded pictures into one texture by giving each a place on a shelf, a full-width strip of
 * rows. Add asks FindShelf for room, moves the shelf's used width on and has Write upload the
 * pixels, which yields the region to draw from. Shelves stack by rising row and are given up only
 * all together, by Clear.
 */
#include "engine/render/backend/atlas.h"

#include <utility>

namespace engine {

Atlas::Atlas(int size) : texture(size, size) {
    Clear();
}

void Atlas::Clear() {
    shelves.clear();
    overflowed = false;
    white = Add(Bitmap(1, 1, {255, 255, 255, 255}));
    blank = Add(Bitmap(1, 1));
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    Shelf* shelf = FindShelf(bitmap.width + kPadding, bitmap.height + kPadding);
    if (!shelf) {
        overflowed = true;
        return blank;
    }
    const int left = std::exchange(shelf->used, shelf->used + bitmap.width + kPadding);
    return Write(left, shelf->top, bitmap);
}

int Atlas::ReserveRows(int count) {
    const int top = shelves.back().top + shelves.back().height;
    // Counting the whole width as used keeps FindShelf from placing pictures in these rows.
    shelves.push_back({top, count, Size()});
    return top;
}

TextureRegion Atlas::Write(int left, int top, const Bitmap& bitmap) {
    // The padding keeps neighbours from bleeding in when the picture is filtered.
    texture.Write(left, top, bitmap.Padded());
    const float texel = 1.0f / Size();
    return {texture.Id(), Vec2(left + 1, top + 1) * texel, Vec2(bitmap.width, bitmap.height) * texel};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    constexpr int kHeightStep = 8;
    // Rounding up lets pictures of similar height share a shelf: 15 becomes 16, and a request of
    // 24 also takes a shelf of 32, the limit being 24 * 4 / 3.
    height = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : shelves) {
        const bool snug = shelf.height >= height && shelf.height <= height * 4 / 3;
        if (snug && shelf.used + width <= Size()) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (width <= Size() && top + height <= Size()) return &shelves.emplace_back(Shelf{top, height});

    // Wasting the height of a taller shelf is far cheaper than reading every picture again.
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= Size();
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    return lowest;
}

} // namespace engine
