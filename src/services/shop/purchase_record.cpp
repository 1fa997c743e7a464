/*
 * Does the bookkeeping after a pack was granted: analytics first, then the saved purchase marks,
 * then the pack's own follow-ups, and finally the OnPackBought event. It grants nothing itself and
 * does not check for repeats, so it must run once per purchase. ElementPackIap calls it for a
 * purchase from a button, and IapController when no button is listening.
 */
#include "services/shop/purchase_record.h"

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "services/analytics/analytics.h"

namespace game {

void RecordPurchase(IdPack pack) {
    const std::string name = EnumName(pack);
    if (pack == IdPack::BATTLE_PASS_PREMIUM || pack == IdPack::BATTLE_PASS_END_SEASON) {
        Analytics::LogUnlockBattlePass(name, BattlePassHelper::GetCurrentMilestone(),
                                       pack == IdPack::BATTLE_PASS_END_SEASON);
    }
    // Must be tested before SetPlayerPurchaseIap below, or no purchase would ever count as the
    // first.
    if (!PlayerDataManager::GetPlayerPurchaseIap()) {
        Analytics::LogFirstIAP();
        Analytics::LogEventFirstPurchase(name);
    }
    PlayerDataManager::SetBuyPack(pack);
    PlayerDataManager::SetPlayerPurchaseIap(true);

    if (pack == IdPack::STARTER_PACK) PlayerDataManager::SetBuyStarterPack(true);
    if (pack == IdPack::HALLOWEEN) EventBroker::Instance()->EmitDynamicEvent("purchase_halloween");
    if (pack == IdPack::ENDGAME_HELP) {
        PlayerDataManager::SetTimeSale(Clock::Now().AddMinutes(-120));
        PlayerDataManager::SetPurchaseLoseInDay(true);
    }
    // Raised last, so listeners that look up saved data already see this purchase.
    OnPackBought().Raise(pack);
}

Event<IdPack>& OnPackBought() {
    // Created on the first call, so code that subscribes during static initialisation in another
    // source file still finds it constructed.
    static Event<IdPack> event;
    return event;
}

} // namespace game
