#include "engine/render/backend/texture_cache.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/render/backend/distance_field.h"
#include "engine/render/backend/lighting.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

constexpr int kFirstAtlasSize = 2048;
constexpr int kLargestAtlasSize = 4096;
/// A few pictures above this would each take a whole shelf of the atlas, and soon overflow it.
constexpr int kLargePictureTexels = 256 * 256;
constexpr int kLargePictureSide = 1024;
constexpr size_t kUnusedLargePictureBytes = 10 << 20;

// A picture at level n is its design size halved n times.
constexpr int kFinestLevel = -1;
constexpr int kCoarsestLevel = 4;
/// Coarser levels are made along with this one, so that a picture that grows from nothing is read less often.
constexpr int kThumbnailLevel = 2;

/// Linear filtering copes with anything from a slight enlargement to shrinking by nearly half.
int LevelFor(float scale) {
    const float level = std::floor(0.2f - std::log2(std::max(scale, 1e-3f)));
    return std::clamp(static_cast<int>(level), kFinestLevel, kCoarsestLevel);
}

uint32_t PictureKey(Sprite sprite, int level, bool grey) {
    return sprite.Id() << 4 | (level - kFinestLevel) << 1 | grey;
}

/// The smallest file with enough pixels. The flags come in one size only.
std::string PicturePath(Sprite sprite, int level) {
    const std::string stem = ContentPath("art/" + sprite.Key());
    const std::string reduced = stem + "." + std::to_string(std::min(level, kThumbnailLevel)) + ".png";
    return level > 0 && platform::FileExists(reduced) ? reduced : stem + ".png";
}

} // namespace

TextureCache::TextureCache() {
    StartAtlas(kFirstAtlasSize);
}

void TextureCache::StartAtlas(int size) {
    stamps.reset();
    // A texture made afresh would be a second one in the driver until it has drawn the frames that used
    // the first, so one of the same size is written over instead.
    if (atlas && atlas->Size() == size) {
        atlas->Clear();
    } else {
        atlas.reset();
        atlas = std::make_unique<Atlas>(size);
    }
    stamps = std::make_unique<StampCache>(*atlas);
    cone = atlas->Add(MakeCone());
    const Vec2 halfTexel(0.5f / size);
    cone = {cone.texture, cone.topLeft + halfTexel, cone.size - 2.0f * halfTexel};
    pictures.clear();
    glyphs.clear();
    litBalls.clear();
}

TextureRegion TextureCache::Picture(Sprite sprite, float scale, bool grey) {
    int level = LevelFor(scale);
    if (level == kFinestLevel && designSized.contains(sprite.Id())) level = 0;
    uint32_t key = PictureKey(sprite, level, grey);
    if (!pictures.contains(key) && !largePictures.contains(key)) {
        level = LoadPicture(sprite, level, grey);
        key = PictureKey(sprite, level, grey);
    }
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    LargePicture& large = largePictures.at(key);
    large.lastUsed = frame;
    return large.region;
}

int TextureCache::LoadPicture(Sprite sprite, int level, bool grey) {
    Bitmap bitmap = Bitmap::LoadPng(PicturePath(sprite, level)).value_or(Bitmap(1, 1));
    if (grey) bitmap.MakeGrey();
    // A file with no more pixels than the design size would give its finest level the same pixels again.
    if (level == kFinestLevel && bitmap.width <= std::max(1.5f * sprite.Size().x, 2.0f)) {
        designSized.insert(sprite.Id());
        level = 0;
        const uint32_t key = PictureKey(sprite, level, grey);
        if (pictures.contains(key) || largePictures.contains(key)) return level;
    }
    const int asked = level;

    const int last = level < kThumbnailLevel ? level : kCoarsestLevel;
    for (level = std::min(level, kThumbnailLevel); level <= last; ++level) {
        const float width = std::ldexp(sprite.Size().x, -level);
        while (bitmap.width > std::max(1.5f * width, 2.0f)) bitmap = bitmap.Halved();

        const uint32_t key = PictureKey(sprite, level, grey);
        if (bitmap.width * bitmap.height <= kLargePictureTexels &&
            std::max(bitmap.width, bitmap.height) <= kLargePictureSide) {
            pictures[key] = atlas->Add(bitmap);
        } else if (!largePictures.contains(key)) {
            auto texture = std::make_unique<Texture>(bitmap.width, bitmap.height);
            texture->Write(0, 0, bitmap);
            const TextureRegion region{texture->Id(), Vec2(0), Vec2(1), bitmap.IsOpaque()};
            largePictures[key] = {std::move(texture), region, frame};
        }
    }
    return asked;
}

TextureRegion TextureCache::RepeatingPicture(Sprite sprite) {
    LargePicture& picture = repeatingPictures[sprite.Id()];
    if (!picture.texture) {
        Bitmap bitmap = Bitmap::LoadPng(PicturePath(sprite, 0)).value_or(Bitmap(1, 1));
        while (bitmap.width > std::max(1.5f * sprite.Size().x, 2.0f)) bitmap = bitmap.Halved();
        picture.texture = std::make_unique<Texture>(bitmap.width, bitmap.height);
        picture.texture->Write(0, 0, bitmap);
        picture.texture->SetRepeating();
        picture.region = {picture.texture->Id(), Vec2(0), Vec2(1), bitmap.IsOpaque()};
    }
    return picture.region;
}

const TextureCache::GlyphImage& TextureCache::GlyphField(const Glyph& glyph) {
    const auto [entry, isNew] = glyphs.try_emplace(glyph.index << 1 | static_cast<uint32_t>(glyph.weight));
    if (isNew) {
        const DistanceField field = MakeDistanceField(glyph);
        if (!field.box.IsEmpty()) entry->second = {atlas->Add(field.bitmap), field.box};
    }
    return entry->second;
}

TextureRegion TextureCache::LitBall(Color color, float gloss) {
    const auto [entry, isNew] = litBalls.try_emplace(LightingKey(color, gloss));
    if (isNew) entry->second = atlas->Add(MakeLitBall(color, gloss));
    return entry->second;
}

void TextureCache::ResetAtlas(bool grow) {
    StartAtlas(std::min({atlas->Size() * (grow ? 2 : 1), kLargestAtlasSize, Texture::MaxSize()}));
}

void TextureCache::EndFrame() {
    while (true) {
        size_t unusedBytes = 0;
        auto oldest = largePictures.begin();
        for (auto entry = largePictures.begin(); entry != largePictures.end(); ++entry) {
            const LargePicture& large = entry->second;
            if (large.lastUsed != frame) unusedBytes += 4 * large.texture->width * large.texture->height;
            if (large.lastUsed < oldest->second.lastUsed) oldest = entry;
        }
        if (unusedBytes <= kUnusedLargePictureBytes) break;
        largePictures.erase(oldest);
    }
    stamps->EndFrame();
    ++frame;
}

} // namespace engine
