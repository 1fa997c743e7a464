#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/rewards/reward_types.h"

namespace engine {
class Json;
}

// The records in which tables describe rewards. Each Read is strict and throws ContentError.
namespace game {

/// One item of a reward.
struct DataElementGift {
    /// As the amount of a skin: whichever is picked when it is granted.
    static constexpr int kRandomSkin = -1;

    TypeGift type = TypeGift::GOLD;
    /// For a skin, its id.
    int amount = 0;
    /// Days for no-ads, the time bonus and the daily extras; minutes for unlimited lives.
    float duration = 0;

    /// {"type": "GOLD", "amount": 50, "duration": 0}; the amount is 1 and the duration 0 if left out.
    static DataElementGift Read(const Json& json);
    bool operator==(const DataElementGift&) const = default;
};

/// Gifts that are granted together, in order.
struct InfoPackage {
    std::string name;
    TypeGift type = TypeGift::GOLD;
    std::vector<DataElementGift> listRewardPack;

    /// {"name": "Small chest", "type": "CHEST", "gifts": [...]}; the type is NONE if left out.
    static InfoPackage Read(const Json& json);
    bool operator==(const InfoPackage&) const = default;
};

/// A skin that is earned by winning levels.
struct RewardEndGame {
    TypeEquipment Type = TypeEquipment::BG;
    int Id = 0;
    int NumberWin = 0;
    /// Gold given instead when the skin is already owned.
    int NumberCoinReplace = 0;

    /// {"type": "BOLT", "id": 2, "wins": 5, "coinsInstead": 100}
    static RewardEndGame Read(const Json& json);
};

/// A prize of the lucky wheel or of one of its milestones.
struct DataRewardLuckyWheel {
    TypeGift Type = TypeGift::GOLD;
    /// The skin, for a prize that is one.
    int IdType = 0;
    int Amount = 0;
    /// Gold given instead when the skin is already owned.
    int NumberCoinReplace = 0;

    /// {"type": "BOLT", "id": 2, "amount": 1, "coinsInstead": 100}; all but the type may be left out.
    static DataRewardLuckyWheel Read(const Json& json);
};

/// The skins offered at the end of levels, in order.
struct DataRewardEndGame {
    std::vector<RewardEndGame> Datas;

    /// A list of RewardEndGame.
    static DataRewardEndGame Read(const Json& json);
};

/// What each pack for sale holds.
struct DataShopIap {
    std::map<IdPack, InfoPackage> dictInfoPackage;

    /// An object of InfoPackage by IdPack name.
    static DataShopIap Read(const Json& json);
};

} // namespace game
