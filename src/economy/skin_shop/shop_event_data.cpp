/*
 * Reads the price table once, pairs each price with a skin by its position, and keeps the number
 * of videos watched for a skin in the preferences. The three lists are read with one shared set of
 * ids, so that a clash between two kinds stops the load.
 */
#include "economy/skin_shop/shop_event_data.h"

#include <set>

#include "core/save/saved_values.h"
#include "core/util/saturate.h"
#include "puzzle/look/skin_data.h"

namespace game {
namespace {

// The key leaves out the kind: id 3 gives SkinVideo3 for a screw, a background and a panel alike.
std::string VideoKey(int id) {
    return "SkinVideo" + std::to_string(id);
}

std::vector<ItemEventData> ReadPrices(const Json& list, size_t skins, std::set<int>& videoIds) {
    if (list.Items().size() != skins) list.Fail("expected one price for each skin");
    std::vector<ItemEventData> items;
    for (const Json& price : list.Items()) {
        price.AllowOnly({"gold", "videos"});
        const int id = static_cast<int>(items.size());
        // Videos win where a price has both: the gold is then not read, and goldPrice stays 0.
        if (!price.Has("videos")) {
            items.push_back({.Id = id, .goldPrice = price["gold"].Int()});
            continue;
        }
        if (!videoIds.insert(id).second) price.Fail("a skin of another kind counts videos under this id");
        items.push_back(
            {.Id = id, .videoPrice = price["videos"].Int(), .UnlockType = EventUnlockType::VIDEO});
    }
    return items;
}

} // namespace

int ItemEventData::VideosWatched() const {
    return Preferences::GetInt(VideoKey(Id));
}

void ItemEventData::CountVideo() const {
    Preferences::SetInt(VideoKey(Id), SaturatingAdd(VideosWatched(), 1));
}

const std::vector<ItemEventData>& ShopEventData::Of(TypeEquipment kind) const {
    return kind == TypeEquipment::BG      ? BackgroundDatas
           : kind == TypeEquipment::PANEL ? PanelDatas
                                          : BoltDatas;
}

const ShopEventData& ShopEventData::Get() {
    static const ShopEventData data = [] {
        const Json json = Json::Load("tables/skin_shop.json");
        std::set<int> videoIds;
        // Braced initialisers run from left to right, which must match the order of the fields:
        // bolts, backgrounds, panels.
        return ShopEventData{ReadPrices(json["screws"], ScrewData::Get().Datas.size(), videoIds),
                             ReadPrices(json["backgrounds"], BackgroundSkins().size(), videoIds),
                             ReadPrices(json["panels"], PanelSkins().size(), videoIds)};
    }();
    return data;
}

} // namespace game
