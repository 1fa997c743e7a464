#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/rewards/reward_records.h"

namespace game {

/// A set of kinds of gift.
class GiftKinds {
public:
    constexpr GiftKinds(std::initializer_list<TypeGift> kinds) {
        for (TypeGift kind : kinds) bits |= Bit(kind);
    }

    constexpr bool Has(TypeGift kind) const { return (bits & Bit(kind)) != 0; }
    constexpr GiftKinds operator|(GiftKinds other) const {
        other.bits |= bits;
        return other;
    }

private:
    static constexpr uint64_t Bit(TypeGift kind) { return uint64_t{1} << static_cast<int>(kind); }

    uint64_t bits = 0;
};

/// What GrantPlainGift grants.
inline constexpr GiftKinds kPlainGifts{TypeGift::GOLD, TypeGift::BREAK_OFF_BROX, TypeGift::ADD_HOLE_BROX,
                                       TypeGift::ADD_BLOCK_BROX, TypeGift::TIME_IMMORTAL};
inline constexpr GiftKinds kSkinGifts{TypeGift::BOLT, TypeGift::BG, TypeGift::PANEL};
/// What DataChest::ClaimChest grants.
inline constexpr GiftKinds kChestGifts =
    kPlainGifts | kSkinGifts |
    GiftKinds{
        TypeGift::TOKEN,      TypeGift::SEMI_TOKEN,        TypeGift::REMOVEPIN,      TypeGift::REPLAY,
        TypeGift::UNDO,       TypeGift::ADDHOLE,           TypeGift::BREAK_OFF,      TypeGift::REMOVE_ADS,
        TypeGift::TIME_BONUS, TypeGift::TIME_BONUS_SECOND, TypeGift::AUTO_BREAK_OFF, TypeGift::PIGGY_EARN};

constexpr bool IsComboBox(TypeGift kind) {
    return kind >= TypeGift::COMBO_BOX_1 && kind <= TypeGift::COMBO_BOX_5;
}
/// From 0 to 4.
constexpr int ComboBoxIndex(TypeGift box) {
    return static_cast<int>(box) - static_cast<int>(TypeGift::COMBO_BOX_1);
}
constexpr TypeGift ComboBox(int index) {
    return static_cast<TypeGift>(static_cast<int>(TypeGift::COMBO_BOX_1) + index);
}

/// What the packs of one feature may hold: no more than it can grant and show.
struct PackRules {
    GiftKinds kinds = kChestGifts;
    int maxGifts = 8;
    bool mayBeBox = false;
};

// These read rewards from a table, and throw ContentError for one that could not be paid as shown.

DataElementGift ReadRewardGift(const Json& json, GiftKinds kinds);
InfoPackage ReadRewardPack(const Json& json, const PackRules& rules = {});
std::vector<InfoPackage> ReadRewardPacks(const Json& list, const PackRules& rules = {});

} // namespace game
