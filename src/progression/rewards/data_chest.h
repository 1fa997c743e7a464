#pragma once

#include <string_view>
#include <vector>

#include "core/rewards/reward_records.h"
#include "engine/assets/sprite.h"

namespace game {

/// The path by which reward packs are granted, and the ready-made chests of tables/chests.json.
struct DataChest {
    /// Grants every gift in order; `analytic` names the source. Returns the pack as it was granted, with
    /// each random skin replaced by the one picked: that is the pack to show.
    static InfoPackage ClaimChest(const InfoPackage& pack, std::string_view analytic);

    std::vector<InfoPackage> listRewardChests;
    std::vector<Sprite> ChestIcons;
};

/// The skin of this kind that the last random pick gave.
int LastRandomSkin(TypeGift kind);

} // namespace game
