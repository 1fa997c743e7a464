/*
 * Reads gifts and packs from JSON and checks them at load time, so that a bad table fails there
 * and not when a player claims. Single gifts and the gifts of a pack go through the same
 * CheckGift.
 */
#include "progression/rewards/gift_table.h"

#include "engine/assets/json.h"

namespace game {
namespace {

void CheckGift(const DataElementGift& gift, const Json& json, GiftKinds kinds) {
    if (!kinds.Has(gift.type)) json.Fail(fmt::format("this table cannot grant {}", EnumName(gift.type)));
    // Some features grant the amount and show the duration.
    if (gift.type == TypeGift::TIME_IMMORTAL && static_cast<float>(gift.amount) != gift.duration)
        json.Fail("unlimited lives need an amount equal to their duration");
    // Skins are exempt because their `amount` is an id, and 0 is a valid one.
    if (gift.amount == 0 && gift.duration == 0 && !kSkinGifts.Has(gift.type)) json.Fail("the gift is empty");
}

} // namespace

DataElementGift ReadRewardGift(const Json& json, GiftKinds kinds) {
    const DataElementGift gift = DataElementGift::Read(json);
    CheckGift(gift, json, kinds);
    return gift;
}

InfoPackage ReadRewardPack(const Json& json, const PackRules& rules) {
    InfoPackage pack = InfoPackage::Read(json);
    if (pack.type != TypeGift::NONE && !(rules.mayBeBox && IsComboBox(pack.type)))
        json["type"].Fail(rules.mayBeBox ? "expected NONE or a box" : "expected NONE");
    const int count = static_cast<int>(pack.listRewardPack.size());
    // Checked before the loop, so an empty pack is refused too.
    if (count < 1 || count > rules.maxGifts) json.Fail(fmt::format("expected 1 to {} gifts", rules.maxGifts));
    // Each gift is checked against its own JSON row, so the error points at the entry at fault.
    for (int i = 0; i < count; ++i) CheckGift(pack.listRewardPack[i], json["gifts"][i], rules.kinds);
    return pack;
}

std::vector<InfoPackage> ReadRewardPacks(const Json& list, const PackRules& rules) {
    std::vector<InfoPackage> packs;
    for (const Json& pack : list.Items()) packs.push_back(ReadRewardPack(pack, rules));
    return packs;
}

} // namespace game
