/*
 * Grants the gifts of a pack one by one, and loads the table of ready-made chests on first use.
 * ClaimChest works on a copy of the pack and passes each gift to Grant, which sends it to the
 * wallet, the statistics, the piggy bank or the skins by its kind. A random skin is settled on the
 * way: its id replaces the marker in the copy and is also kept in Statistic, where LastRandomSkin
 * finds it.
 */
#include "progression/rewards/data_chest.h"

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "core/wallet/profile.h"
#include "economy/piggy_bank/piggy_data_controller.h"
#include "engine/assets/json.h"
#include "progression/rewards/gift_grant.h"
#include "progression/rewards/gift_table.h"

namespace game {
namespace {

struct SkinKind {
    TypeEquipment slot;
    const char* pickKey;
};

// Any kind other than BOLT and BG counts as PANEL, so callers must pass a skin kind.
SkinKind SkinKindOf(TypeGift kind) {
    if (kind == TypeGift::BOLT) return {TypeEquipment::BOLT, Statistic::random_bolt};
    if (kind == TypeGift::BG) return {TypeEquipment::BG, Statistic::random_bg};
    return {TypeEquipment::PANEL, Statistic::random_panel};
}

/// One that is still locked; a player who has them all is given the one being worn.
int PickRandomSkin(SkinKind kind) {
    const std::vector<int> locked = PlayerDataManager::GetAvailableSkin(kind.slot);
    const int id = locked.empty() ? PlayerDataManager::GetIdEquip(kind.slot) : Random::Shared().Pick(locked);
    // The id is recorded even when it is the worn skin, so that LastRandomSkin matches what was
    // granted. There is one key for each kind, and a later pick overwrites it.
    Statistic::SetField(kind.pickKey, id, Statistic::Mode::Global);
    return id;
}

void GrantSkin(DataElementGift& gift) {
    const SkinKind kind = SkinKindOf(gift.type);
    // The gift is a reference into the copied pack, so the id written here is what the caller gets
    // to show.
    if (gift.amount == DataElementGift::kRandomSkin) gift.amount = PickRandomSkin(kind);
    GrantAndEquipSkin(kind.slot, gift.amount);
}

void Grant(DataElementGift& gift, std::string_view source) {
    constexpr auto kThisLevel = Statistic::Mode::InScene;
    switch (gift.type) {
        case TypeGift::TOKEN:
            return Profile::AddToken(gift.amount, source);
        case TypeGift::SEMI_TOKEN:
            return Profile::AddSemiToken(gift.amount, source);
        case TypeGift::TIME_BONUS_SECOND:
            // The seconds are added before the event goes out, so that a listener can already read
            // the new total.
            Statistic::AddField(Statistic::time_bonus_second, gift.amount, kThisLevel);
            return EventBroker::Instance()->EmitSetTimeBonusEvent();
        case TypeGift::AUTO_BREAK_OFF:
            return Statistic::SetField(Statistic::auto_break_off, gift.amount, kThisLevel);
        case TypeGift::PIGGY_EARN:
            PiggyDataController::AddBankValue(static_cast<float>(gift.amount));
            // This is a flag and not a sum: it is 1 whatever the amount, which goes to the bank
            // above.
            return Statistic::SetField(Statistic::piggy_earn_in_streak, 1, kThisLevel);
        case TypeGift::BOLT:
        case TypeGift::BG:
        case TypeGift::PANEL:
            return GrantSkin(gift);
        default:
            // A box inside a list ends here too: nothing records what it would hold.
            if (!GrantPackGift(gift, source)) LogError("SOME REWARD FALSE");
    }
}

DataChest LoadChests() {
    DataChest table;
    for (const Json& chest : Json::Load("tables/chests.json").Items()) {
        table.listRewardChests.push_back(ReadRewardPack(chest));
        // Each icon is added right after its pack, so the same index serves both lists.
        table.ChestIcons.emplace_back("chests/" + table.listRewardChests.back().name);
    }
    return table;
}

} // namespace

const DataChest& PlayerDataManager::DataChest() {
    // Inside this method the plain name DataChest means the method itself, so the type needs its
    // namespace.
    static const game::DataChest table = LoadChests();
    return table;
}

InfoPackage DataChest::ClaimChest(const InfoPackage& pack, std::string_view analytic) {
    LogDebug("<color=green> Claim Chest {}</color>", analytic);
    SoundManager::Instance()->PlaySoundReward();
    InfoPackage granted = pack;
    for (DataElementGift& gift : granted.listRewardPack) Grant(gift, analytic);
    return granted;
}

int LastRandomSkin(TypeGift kind) {
    return Statistic::GetField(SkinKindOf(kind).pickKey);
}

} // namespace game
