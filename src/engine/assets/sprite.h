#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// The margins of a picture that keep their size when it is stretched, in design pixels.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

/// A cheap handle to a picture: "icons/gold" is content/art/icons/gold.svg, "flags/fr" is a flag.
/// The pixels are only read when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    /// An empty key gives no picture. So does an unknown one, which is also logged once.
    Sprite(std::string_view key);
    Sprite(const char* key) : Sprite(std::string_view(key)) {}
    Sprite(const std::string& key) : Sprite(std::string_view(key)) {}

    static bool Exists(std::string_view key);
    /// The keys that were asked for and do not exist.
    static std::vector<std::string> MissingKeys();

    /// Whether there is a picture to draw.
    explicit operator bool() const;
    const std::string& Key() const;
    /// In design pixels; zero without a picture.
    Vec2 Size() const;
    SliceBorders Borders() const;
    /// Unique to the key within this run.
    int Id() const { return id; }

    bool operator==(const Sprite&) const = default;

private:
    int id = 0;
};

} // namespace engine
