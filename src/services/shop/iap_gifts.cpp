// What each kind of gift does when it is bought.

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/login_reward/login_data.h"
#include "progression/rewards/gift_grant.h"
#include "screens/router/ui_controller.h"
#include "services/shop/iap_controller.h"

namespace game {
namespace {

using AddCurrency = void (*)(int, std::string_view);

// Takes the wallet function as a parameter, so that gold and both kinds of token share one path
// with the same sound.
void GrantCurrency(AddCurrency add, int amount, std::string_view source) {
    add(amount, source);
    SoundManager::Instance()->PlaySoundReward();
}

void GrantSkin(TypeEquipment slot, int id) {
    Screens().OpenPopupRewardEndGame({.Type = slot, .Id = id}, TypeDialogReward::LUCKY_WHEEL);
    GrantAndEquipSkin(slot, id);
}

/// Pays what is left of the instalments that it replaces and the first of the new ones.
DailyExtraData StartDailyExtra(const DailyExtraData& running, const DataElementGift& gift, AddCurrency add) {
    constexpr std::string_view kSource = "daily_extra";
    // Settles the old plan, because the returned record overwrites it. With a total of 300 and 120
    // received, 180 is paid now; a finished plan pays nothing.
    if (running.total > running.received) add(running.total - running.received, kSource);
    add(gift.amount, kSource);
    return {.amount = gift.amount,
            .received = gift.amount,
            .total = gift.amount * static_cast<int>(std::ceil(gift.duration)),
            .time = Clock::Today().AddDays(gift.duration)};
}

void Grant(const DataElementGift& gift, std::string_view source) {
    using Player = PlayerDataManager;
    switch (gift.type) {
        case TypeGift::GOLD:
            return GrantCurrency(Profile::AddGold, gift.amount, source);
        case TypeGift::TOKEN:
            return GrantCurrency(Profile::AddToken, gift.amount, source);
        case TypeGift::SEMI_TOKEN:
            return GrantCurrency(Profile::AddSemiToken, gift.amount, source);
        case TypeGift::DAILY_EXTRA:
            // The running record is read and settled before the setter replaces it. The token and
            // semi-token plans are stored apart, so buying one leaves the other running.
            return Player::SetDailyExtraData(
                StartDailyExtra(Player::GetDailyExtraData(), gift, Profile::AddToken));
        case TypeGift::DAILY_EXTRA_SEMI:
            return Player::SetDailyExtraSemiData(
                StartDailyExtra(Player::GetDailyExtraSemiData(), gift, Profile::AddSemiToken));
        case TypeGift::X2_DAILY_REWARD:
            // Sets the multiplier instead of raising it, so a second purchase still leaves it at
            // 2.
            return login::PlayerDataManager::SetAmountMultiplier(2);
        case TypeGift::PREMIUM_PATH:
            return BattlePassHelper::SetUnlockPremiumPath(true);
        case TypeGift::BOLT:
            // For the three skin kinds the amount field carries the id of the skin, not a
            // quantity.
            return GrantSkin(TypeEquipment::BOLT, gift.amount);
        case TypeGift::BG:
            return GrantSkin(TypeEquipment::BG, gift.amount);
        case TypeGift::PANEL:
            return GrantSkin(TypeEquipment::PANEL, gift.amount);
        case TypeGift::PIG1:
        case TypeGift::PIG2:
        case TypeGift::PIG3:
            return; // The piggy bank acts on the event.
        default:
            // Kinds without a case of their own go to the general pack grant, and an error is
            // logged if that does not take them either.
            if (!GrantPackGift(gift, source)) LogError("SOMETHING WRONG");
    }
}

} // namespace

void IapController::SetRewardPurchase(const DataElementGift& gift, std::string_view source) {
    Grant(gift, source);
    // Sent once for each gift, after its grant, so listeners find the balance already changed. For
    // the piggy bank kinds this event is the whole effect, as Grant does nothing for them.
    EventBroker::Instance()->EmitRewardIAP(gift.type);
}

} // namespace game
