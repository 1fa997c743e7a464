/*
 * Classifies packs and gifts by their enum values and builds the doubled form of a pack as a new
 * value, leaving the original untouched.
 */
#include "core/rewards/enum_uti.h"

#include <algorithm>

#include "core/util/saturate.h"

namespace game {
namespace {

bool IsDoubled(TypeGift type) {
    using enum TypeGift;
    return type == GOLD || type == TOKEN || type == SEMI_TOKEN || type == REMOVEPIN || type == UNDO ||
           type == ADDHOLE || type == BREAK_OFF;
}

// Relies on the declared order of TypeGift: a type inserted between the two ends would count as
// well.
bool IsMainPuzzleBooster(TypeGift type) {
    return type >= TypeGift::BREAK_OFF_BROX && type <= TypeGift::ADD_BLOCK_BROX;
}

} // namespace

// Three ranges of IdPack, ends included.
bool EnumUti::IsCurrencyPack(IdPack pack) {
    using enum IdPack;
    return (pack >= ONE && pack <= GOLDEN) || (pack >= SEMI_ONE && pack <= SEMI_PACK) ||
           (pack >= GOLD_BACKPACK && pack <= GOLD_COLLECTOR);
}

bool EnumUti::IsDoublable(const InfoPackage& pack) {
    return std::ranges::any_of(pack.listRewardPack, [](const DataElementGift& gift) {
        return IsDoubled(gift.type) || IsMainPuzzleBooster(gift.type);
    });
}

InfoPackage EnumUti::GetDoublePackage(const InfoPackage& pack) {
    InfoPackage doubled{.listRewardPack = pack.listRewardPack};
    for (DataElementGift& gift : doubled.listRewardPack) {
        // 50 becomes 100, and the sum stops at the limit instead of overflowing. The rebuilt gift
        // has a duration of 0.
        if (IsDoubled(gift.type)) gift = {gift.type, SaturatingAdd(gift.amount, gift.amount)};
    }
    return doubled;
}

} // namespace game
