#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/render/backend/atlas.h"
#include "engine/render/backend/stamp_cache.h"
#include "engine/text/font.h"

namespace engine {

/// Brings pictures, glyphs and lighting into textures when they are first drawn. Nearly all share the
/// atlas; a large picture gets a texture of its own, which goes when it has fallen out of use.
class TextureCache {
public:
    struct GlyphImage {
        TextureRegion region;
        /// In ems from the pen position; empty for a space.
        Bounds2 box;
    };

    TextureCache();

    /// At a resolution that suits `scale` screen pixels to the design pixel.
    TextureRegion Picture(Sprite sprite, float scale, bool grey);
    /// At its design size, in a texture of its own that repeats beyond 0..1.
    TextureRegion RepeatingPicture(Sprite sprite);
    const GlyphImage& GlyphField(const Glyph& glyph);
    TextureRegion LitBall(Color color, float gloss);
    const TextureRegion& White() const { return atlas->White(); }
    /// See MakeCone.
    const TextureRegion& Cone() const { return cone; }
    StampCache& Stamps() { return *stamps; }

    /// Something was left out for want of room.
    bool HasOverflowed() const { return atlas->HasOverflowed(); }
    /// Starts again with an empty atlas, twice as wide if asked and possible.
    void ResetAtlas(bool grow);
    /// Lets go of large pictures that have fallen out of use.
    void EndFrame();

private:
    struct LargePicture {
        std::unique_ptr<Texture> texture;
        TextureRegion region;
        uint64_t lastUsed = 0;
    };

    void StartAtlas(int size);
    /// Gives the level that it was asked for, or the coarser one that has the same pixels.
    int LoadPicture(Sprite sprite, int level, bool grey);

    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<StampCache> stamps;
    TextureRegion cone;
    std::unordered_map<uint32_t, TextureRegion> pictures;
    std::unordered_map<uint32_t, LargePicture> largePictures;
    /// Kept for as long as the cache.
    std::unordered_map<int, LargePicture> repeatingPictures;
    std::unordered_map<uint32_t, GlyphImage> glyphs;
    /// Sprites whose file has no more pixels than their design size, by id: their finest level is level 0.
    std::unordered_set<int> designSized;
    std::unordered_map<uint32_t, TextureRegion> litBalls;
    uint64_t frame = 0;
};

} // namespace engine
