#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

#include "core/rewards/reward_types.h"

namespace game {

/// The pictures of skins and rewards, by sprite name; read from tables/icons.json.
struct DataTexture {
    /// Indexed by skin id: each skin's "icon" in tables/board_skins.json, or else its own picture.
    std::vector<std::string> ListIconBG, ListIconBolts, ListIconPanel;

    std::string IconCoin, IconCoinLuckyWheel, IconCoinSingle, IconToken, IconSemiToken;
    std::string IconTimeBonusPermanent, IconTimeBonus, IconPiggyEarn, IconNoAds;
    std::string IconAddHole, IconBreakOff, IconAddBlock, IconImmortal;
    std::string BoxReward_1, BoxReward_2, BoxReward_3, BoxReward_4, BoxReward_5;
    std::string IconCoinComboDash;
    std::vector<std::string> ListSprBgItemShops;
    /// Indexed by Booster.
    std::vector<std::string> ListIconBoosters;
    std::vector<std::string> ListHints;
    std::string IconPiggyBank;

    // Each is empty for an id that has no skin.
    std::string GetIconBG(int id) const;
    std::string GetIconBolt(int id) const;
    std::string GetIconPanel(int id) const;
    /// `kind` is BG, BOLT or PANEL.
    std::string GetIconSkin(TypeEquipment kind, int id) const;

    static DataTexture Load();
};

} // namespace game
