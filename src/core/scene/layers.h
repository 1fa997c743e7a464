#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/prelude.h"

// What the game makes of the engine's 32 layers. MaskOf turns a layer into a mask.
namespace game::layers {

inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;
inline constexpr int kBolt = 6;
inline constexpr int kHole = 7;
inline constexpr int kMask = 8;
inline constexpr int kLock = 11;
inline constexpr int kSpecialScrew = 12;
inline constexpr int kPlayer = 27;
inline constexpr int kFps = 28;
/// The bombs and keys of pin levels, which links and rings set off.
inline constexpr int kTrap = 29;
/// The rigid parts of the character mode's figures, which view cones look past.
inline constexpr int kFigureParts = 30;
/// The floor of the character mode's arenas, which view cones look over.
inline constexpr int kGround = 31;

/// "Link", "Link2" ... "Link8": one for each depth of plates, bars and chains.
inline constexpr std::array<int, 8> kLinks{10, 16, 17, 18, 20, 21, 22, 23};
/// "Ring", "Ring2" ... "Ring8": what the links of the same index hang from.
inline constexpr std::array<int, 8> kRings{9, 13, 14, 15, 19, 24, 25, 26};

/// The layer of a name such as "Bolt" or "Link3".
std::optional<int> Named(std::string_view name);

} // namespace game::layers

// The values of Object::tag.
namespace game::tags {

inline constexpr const char* kBar = "Bar";
inline constexpr const char* kChain = "Chain";
inline constexpr const char* kBolt = "BOLT";
inline constexpr const char* kFill = "Fill";
inline constexpr const char* kMask = "Mask";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kFloor = "Floor";
inline constexpr const char* kBreakable = "Breakable";
inline constexpr const char* kSpecialScrew = "SpecialScrew";

} // namespace game::tags
