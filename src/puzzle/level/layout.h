#pragma once

#include <array>
#include <string_view>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

// The measures that the board and its levels agree on, in world units from the centre of the view.
namespace game::layout {

inline constexpr float kViewHeight = 5;
inline constexpr float kViewWidth = 2.8125f;
inline constexpr float kQueueY = 1.7f;
inline constexpr float kRowY = 1.2f;
inline constexpr int kRowHoles = 5;
inline constexpr float kRowSpacing = 0.25f;

/// Where plates may lie at rest.
inline constexpr Bounds2 kArtArea{{-1.25f, -1.75f}, {1.25f, 0.85f}};
inline constexpr int kLayerCount = 8;

inline constexpr float kScrewRadius = 0.1f;
/// A plate in front of a screw and this near to its centre keeps it from being tapped.
inline constexpr float kCoverRadius = 0.06f;
/// Screws on different layers may overlap, but never so far that one takes the taps at the other's centre.
inline constexpr float kLeastScrewDistance = 0.14f;

inline constexpr int kLeastBlockHoles = 2;
inline constexpr int kMostBlockHoles = 4;

struct NamedColor {
    std::string_view name;
    Color color;
};

/// The colours of screws and blocks, which stay apart under the common kinds of colour blindness.
inline constexpr std::array<NamedColor, 8> kScrewColors{{
    {"red", Color::Hex(0xC31937)},
    {"orange", Color::Hex(0xFF7305)},
    {"yellow", Color::Hex(0xF2F15C)},
    {"green", Color::Hex(0x21B67D)},
    {"cyan", Color::Hex(0x92E9ED)},
    {"blue", Color::Hex(0x2052D1)},
    {"purple", Color::Hex(0x491E83)},
    {"pink", Color::Hex(0xD87FDA)},
}};

} // namespace game::layout
