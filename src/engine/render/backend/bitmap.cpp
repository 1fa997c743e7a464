/*
 * Loads, saves and reworks pictures in memory. LoadPng brings a file to four bytes a pixel and
 * multiplies the colours by alpha, so that Halved can average each channel by itself. Halved and
 * Padded return new bitmaps, while MakeGrey changes its own pixels and leaves their alpha alone.
 */
#include "engine/render/backend/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/log.h"

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Adding 127 rounds to the nearest: 3 at alpha 128 is about 1.51 and gives 511 / 255 = 2, where
// plain division would give 1.
uint8_t Multiply(int channel, int alpha) {
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

} // namespace

std::optional<Bitmap> Bitmap::LoadPng(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()));
    // Rows are copied as raw bytes below, so the channel order must match Pixel. A failed
    // conversion leaves null and is reported like a failed load.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        platform::LogError("Cannot read the picture {}: {}", path, SDL_GetError());
        return std::nullopt;
    }

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so the source advances by pitch, not by width.
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    bitmap.width * sizeof(Pixel));
    }
    for (Pixel& p : bitmap.pixels) {
        if (p.a != 255) p = {Multiply(p.r, p.a), Multiply(p.g, p.a), Multiply(p.b, p.a), p.a};
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    platform::LogError("Cannot write the picture {}: {}", path, SDL_GetError());
    return false;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up, and the last column or row then counts twice: width 3 gives 2, whose
    // second pixel reads column 2 as both left and right.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            const auto mean = [&](uint8_t Pixel::*channel) {
                const int sum = upper[left].*channel + upper[right].*channel + lower[left].*channel +
                                lower[right].*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Bitmap Bitmap::Padded() const {
    Bitmap padded(width + 2, height + 2);
    for (int y = 0; y < padded.height; ++y) {
        // Clamping repeats the first and last rows, corners included; the bitmap needs at least
        // one pixel.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, width, &padded.At(1, y));
        padded.At(width + 1, y) = row[width - 1];
    }
    return padded;
}

void Bitmap::MakeGrey() {
    for (Pixel& p : pixels) p.r = p.g = p.b = static_cast<uint8_t>(Luma(p.r, p.g, p.b));
}

} // namespace engine
