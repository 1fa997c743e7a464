#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// Pixels in memory, row by row from the top, with premultiplied alpha.
struct Bitmap {
    struct Pixel {
        uint8_t r, g, b, a;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(width * height, fill) {}

    /// These two log why they fail.
    static std::optional<Bitmap> LoadPng(const std::string& path);
    bool SavePng(const std::string& path) const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    bool IsOpaque() const;

    Bitmap Halved() const;
    /// With its outermost pixels repeated once all round.
    Bitmap Padded() const;
    void MakeGrey();
};

constexpr uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

/// The brightness of a colour, on the scale of its channels.
constexpr float Luma(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

} // namespace engine
