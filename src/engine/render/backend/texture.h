#pragma once

#include "engine/render/backend/bitmap.h"

namespace engine {

/// A GL texture, filtered linearly.
class Texture {
public:
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    ~Texture();

    static int MaxSize();

    void Write(int x, int y, const Bitmap& bitmap);
    /// Beyond 0..1 it repeats, rather than keeping its edge.
    void SetRepeating();
    /// Read texel by texel, unfiltered.
    void SetNearest();
    unsigned Id() const { return id; }

    const int width;
    const int height;

private:
    unsigned id = 0;
};

} // namespace engine
