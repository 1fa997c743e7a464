#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/render/backend/texture.h"

namespace engine {

/// Where a picture is in a texture.
struct TextureRegion {
    unsigned texture = 0;
    Vec2 topLeft{0};
    Vec2 size{0};
    /// Known to hide what is behind it.
    bool opaque = false;

    /// From 0..1 across the picture to the texture's coordinates.
    Vec2 At(Vec2 uv) const { return topLeft + size * uv; }
};

/// A square texture that small pictures share, packed on shelves, so that they can be drawn in one call.
class Atlas {
public:
    /// A picture takes this many more texels each way than it has.
    static constexpr int kPadding = 2;

    explicit Atlas(int size);

    /// Empties it, keeping the texture and the region for white where they were.
    void Clear();

    /// If there is no room, the region is blank and the atlas has overflowed.
    TextureRegion Add(const Bitmap& bitmap);
    /// Sets rows aside for the caller to Write to, and gives the first.
    int ReserveRows(int count);
    TextureRegion Write(int left, int top, const Bitmap& bitmap);
    bool HasOverflowed() const { return overflowed; }
    /// For shapes of plain colour.
    const TextureRegion& White() const { return white; }
    int Size() const { return texture.width; }

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Shelf* FindShelf(int width, int height);

    Texture texture;
    std::vector<Shelf> shelves;
    TextureRegion white;
    TextureRegion blank;
    bool overflowed = false;
};

} // namespace engine
