#pragma once

#include <vector>

#include "core/rewards/reward_types.h"

namespace game {

enum class EventUnlockType { COIN, VIDEO };

/// The price of one skin.
struct ItemEventData {
    /// Its position in the list of its kind.
    int Id = 0;
    int goldPrice = 0;
    int videoPrice = 0;
    EventUnlockType UnlockType = EventUnlockType::COIN;

    /// The count is saved by the id alone, which is why no two skins for videos may share one.
    int VideosWatched() const;
    void CountVideo() const;
};

/// What the skins of tables/board_skins.json cost, from tables/skin_shop.json.
struct ShopEventData {
    std::vector<ItemEventData> BoltDatas;
    std::vector<ItemEventData> BackgroundDatas;
    std::vector<ItemEventData> PanelDatas;

    const std::vector<ItemEventData>& Of(TypeEquipment kind) const;

    static const ShopEventData& Get();
};

} // namespace game
