#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// What a booster button of a round is made of: a square slab with the booster's picture and name, and in its
/// corner the badge of the next use, as the screw puzzle's booster bar shows it: the count of free uses
/// while one is left ("1"), else the video badge, as the next use takes a video.
struct BoosterFace {
    Ref<SlabButton> button;
    Ref<Object> videoIcon;
    Ref<Badge> freeUses;

    /// Shows the count badge for a free use to come, the video badge otherwise.
    void ShowNextUse(bool free) const;
};

/// Fills `parent`, a widget of `kBoosterFaceSize` (or stretched to one), with the button `btnApply`.
BoosterFace AddBoosterFace(ParentObject parent, Sprite picture, std::string name, Color tone);

inline constexpr Vec2 kBoosterFaceSize{170, 190};

/// Whether the one free use that `key` remembers is still open: only while the key is unset or holds 0.
/// Any other value, a text or a fraction among them, counts as used, so bad data never gives a use away.
bool IsFreeUseOpen(std::string_view key);
void MarkFreeUseTaken(std::string_view key);

/// Whether the loaded level still waits for its result (true with none loaded). Once a round is won or lost
/// its boosters give nothing, and take neither a free use nor a video, though they show until it goes.
bool IsRoundUndecided();

} // namespace game
