/*
 * Loads the sprite names of skins and rewards from two JSON tables and looks up skin icons by id.
 * A skin's id is its position in its list in the skins table, so the order of that table matters.
 * The getters share one bounds check, which turns an unknown id into an empty name.
 */
#include "core/rewards/data_texture.h"

#include "engine/assets/json.h"

namespace game {
namespace {

// The signed size keeps the comparison signed, so an id of -1 is rejected. In a list of three, ids
// 0 to 2 give a name and 3 gives an empty one.
std::string IconAt(const std::vector<std::string>& icons, int id) {
    return id >= 0 && id < std::ssize(icons) ? icons[id] : std::string();
}

std::vector<std::string> SkinIcons(const Json& skins) {
    std::vector<std::string> icons;
    // Adds one entry for each skin even if it names no picture, falling back from "icon" to
    // "picture" to a stock sprite. Leaving one out would shift the ids of the skins after it.
    for (const Json& skin : skins.Items())
        icons.push_back(skin["icon"].String(skin["picture"].String("icons/screw")));
    return icons;
}

} // namespace

std::string DataTexture::GetIconBG(int id) const {
    return IconAt(ListIconBG, id);
}
std::string DataTexture::GetIconBolt(int id) const {
    return IconAt(ListIconBolts, id);
}
std::string DataTexture::GetIconPanel(int id) const {
    return IconAt(ListIconPanel, id);
}

// Any kind other than BOLT or BG is looked up among the panels, so the caller must pass one of the
// three.
std::string DataTexture::GetIconSkin(TypeEquipment kind, int id) const {
    if (kind == TypeEquipment::BOLT) return GetIconBolt(id);
    return kind == TypeEquipment::BG ? GetIconBG(id) : GetIconPanel(id);
}

DataTexture DataTexture::Load() {
    const Json json = Json::Load("tables/icons.json");
    const Json skins = Json::Load("tables/board_skins.json");
    // The initialisers have to follow the order in which the struct declares its members, or this
    // does not compile.
    return {
        .ListIconBG = SkinIcons(skins["backgrounds"]),
        .ListIconBolts = SkinIcons(skins["screws"]),
        .ListIconPanel = SkinIcons(skins["panels"]),
        .IconCoin = json["coin"].String(),
        .IconCoinLuckyWheel = json["coinLuckyWheel"].String(),
        .IconCoinSingle = json["coinSingle"].String(),
        .IconToken = json["token"].String(),
        .IconSemiToken = json["semiToken"].String(),
        .IconTimeBonusPermanent = json["timeBonusPermanent"].String(),
        .IconTimeBonus = json["timeBonus"].String(),
        .IconPiggyEarn = json["piggyEarn"].String(),
        .IconNoAds = json["noAds"].String(),
        .IconAddHole = json["addHole"].String(),
        .IconBreakOff = json["breakOff"].String(),
        .IconAddBlock = json["addBlock"].String(),
        .IconImmortal = json["immortal"].String(),
        .BoxReward_1 = json["rewardBoxes"][0].String(),
        .BoxReward_2 = json["rewardBoxes"][1].String(),
        .BoxReward_3 = json["rewardBoxes"][2].String(),
        .BoxReward_4 = json["rewardBoxes"][3].String(),
        .BoxReward_5 = json["rewardBoxes"][4].String(),
        .IconCoinComboDash = json["coinComboDash"].String(),
        .ListSprBgItemShops = json["shopItemBackgrounds"].Strings(),
        .ListIconBoosters = json["boosters"].Strings(),
        .ListHints = json["hints"].Strings(),
        .IconPiggyBank = json["piggyBank"].String(),
    };
}

} // namespace game
