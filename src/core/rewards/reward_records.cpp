/*
 * Turns JSON tables into reward records, with larger records built from the Read of the smaller
 * ones. A member read with a default may be left out, while a bad value stops the whole load.
 */
#include "core/rewards/reward_records.h"

#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"

namespace game {

DataElementGift DataElementGift::Read(const Json& json) {
    json.AllowOnly({"type", "amount", "duration"});
    const DataElementGift gift{json["type"].Enum<TypeGift>(), json["amount"].Int(1),
                               json["duration"].Float(0)};
    const bool isSkin =
        gift.type == TypeGift::BOLT || gift.type == TypeGift::BG || gift.type == TypeGift::PANEL;
    // An amount of -1 passes for a BOLT, where it stands for a random skin, but fails for GOLD,
    // whose lowest amount is 0.
    if (gift.amount < (isSkin ? kRandomSkin : 0) || gift.duration < 0) json.Fail("a gift cannot be negative");
    return gift;
}

InfoPackage InfoPackage::Read(const Json& json) {
    InfoPackage pack;
    pack.name = json["name"].String("");
    for (const Json& gift : json["gifts"].Items()) pack.listRewardPack.push_back(DataElementGift::Read(gift));
    pack.type = json["type"].Enum(TypeGift::NONE);
    return pack;
}

RewardEndGame RewardEndGame::Read(const Json& json) {
    return {json["type"].Enum<TypeEquipment>(), json["id"].Int(), json["wins"].Int(),
            json["coinsInstead"].Int(0)};
}

DataRewardLuckyWheel DataRewardLuckyWheel::Read(const Json& json) {
    return {json["type"].Enum<TypeGift>(), json["id"].Int(0), json["amount"].Int(1),
            json["coinsInstead"].Int(0)};
}

DataRewardEndGame DataRewardEndGame::Read(const Json& json) {
    DataRewardEndGame table;
    for (const Json& reward : json.Items()) table.Datas.push_back(RewardEndGame::Read(reward));
    return table;
}

const DataRewardEndGame& PlayerDataManager::DataRewardEndGame() {
    // Loaded on the first call and kept until the program ends, so the reference stays valid. The
    // type needs its game:: prefix because this method has the same name.
    static const auto table = game::DataRewardEndGame::Read(Json::Load("tables/end_game_skins.json"));
    return table;
}

DataShopIap DataShopIap::Read(const Json& json) {
    DataShopIap table;
    for (const auto& [name, pack] : json.Members()) {
        const auto id = ParseEnum<IdPack>(name);
        // Rejects unknown names as well as NONE, so a misspelt pack is reported instead of being
        // dropped.
        if (!id || id == IdPack::NONE) pack.Fail("there is no such pack");
        table.dictInfoPackage[*id] = InfoPackage::Read(pack);
    }
    return table;
}

} // namespace game
