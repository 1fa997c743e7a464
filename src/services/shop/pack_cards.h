#pragma once

// The pieces from which the shop and the offers show packs.

#include "core/rewards/reward_records.h"
#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/ui/rect.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class ElementPackIap;

inline constexpr float kShopRowWidth = 1000;
inline constexpr Vec2 kPackTileSize{316, 430};

/// "1 day", "30 days", "1 year".
std::string DaysText(float days);

/// Fills a sized parent with the gifts side by side.
void AddGiftRow(ParentObject parent, const InfoPackage& pack);

/// A whole row of the shop for a pack of several gifts.
ElementPackIap& AddPackBanner(ParentObject parent, IdPack pack, Color color);

/// A third of a row for a pack with one main gift.
ElementPackIap& AddPackTile(ParentObject parent, IdPack pack);

/// A tile with no button yet, which goes where PlaceTileButton puts it. Returns its headline.
Label& FillTile(Slab& tile, Sprite picture, const std::string& headline, const std::string& note);
void PlaceTileButton(Rect& button);

} // namespace game
