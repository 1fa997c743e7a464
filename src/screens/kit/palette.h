#pragma once

#include "core/prelude.h"
#include "engine/math/color.h"

/// The interface's colours, by what they are for.
namespace game::palette {

inline constexpr Color kInk = Color::Hex(0x2B2440);
/// Secondary text on a panel.
inline constexpr Color kSoftInk = Color::Hex(0x7A6854);
inline constexpr Color kPanel = Color::Hex(0xFFEFD0);
/// A recess in a panel.
inline constexpr Color kWell = Color::Hex(0xEBD5AC);
inline constexpr Color kTray = Color::Hex(0xD9A566);

inline constexpr Color kConfirm = Color::Hex(0x43B649);
/// Anything that plays a video.
inline constexpr Color kVideo = Color::Hex(0xFFA51F);
inline constexpr Color kNeutral = Color::Hex(0x5B6FD8);
inline constexpr Color kWarning = Color::Hex(0xE5304F);
inline constexpr Color kGold = Color::Hex(0xFFB627);
/// What is bought with money.
inline constexpr Color kPremium = Color::Hex(0x9B55DE);
inline constexpr Color kDisabled = Color::Hex(0xA4A3B5);

} // namespace game::palette
