/*
 * Decides a draw and hands out its prize. Kind picks the kind of skin, Outcome turns a chance and
 * the skins still available into a prize, and Grant books it. The price is not charged here, so
 * the caller has to take it.
 */
#include "economy/skin_shop/gacha.h"

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/statistics/statistic.h"
#include "core/wallet/profile.h"

namespace game::gacha {
namespace {

using enum TypeEquipment;

RewardEndGame Currency(TypeEquipment type, int least, int most) {
    // Range excludes its upper bound, so most + 1 lets `most` itself come up.
    return {.Type = type, .NumberCoinReplace = Random::Shared().Range(least, most + 1)};
}

RewardEndGame Gold() {
    return Currency(COIN, 500, 999);
}

} // namespace

TypeEquipment Kind(float chance) {
    return chance < 0.5f ? BOLT : chance < 0.75f ? PANEL : BG;
}

// For an even chance, half the draws give gold, 15% tokens, 15% semi tokens and 20% a skin. With
// no skin of the kind available, gold takes 70%, and Pick is not reached with an empty list.
RewardEndGame Outcome(TypeEquipment kind, const std::vector<int>& available, float chance) {
    if (available.empty())
        return chance < 0.7f ? Gold() : Currency(chance < 0.85f ? TOKEN : SEMI_TOKEN, 1, 2);
    if (chance < 0.5f) return Gold();
    if (chance <= 0.65f) return {.Type = TOKEN, .NumberCoinReplace = Random::Shared().Value() > 0.7f ? 2 : 1};
    if (chance <= 0.8f) return Currency(SEMI_TOKEN, 1, 2);
    return {.Type = kind, .Id = Random::Shared().Pick(available)};
}

void Grant(const RewardEndGame& outcome) {
    constexpr const char* kSource = "gacha_reward";
    if (outcome.Type == COIN) return Profile::AddGold(outcome.NumberCoinReplace, kSource);
    if (outcome.Type == TOKEN) return Profile::AddToken(outcome.NumberCoinReplace, kSource);
    if (outcome.Type == SEMI_TOKEN) return Profile::AddSemiToken(outcome.NumberCoinReplace, kSource);

    if (outcome.Type == BOLT) Statistic::SetField(Statistic::latestBolt, outcome.Id, Statistic::Mode::Global);
    PlayerDataManager::SetUnlockSkin(outcome.Type, outcome.Id);
    PlayerDataManager::SetIdEquipSkin(outcome.Type, outcome.Id);
    // Emitted last, so that listeners find the skin already unlocked and equipped.
    EventBroker::Instance()->EmitPlayerEquipSkin();
}

// One kind with a skin is enough, so a draw for another, exhausted kind can still end in a
// currency.
bool HasSkinsLeft() {
    const auto hasAny = [](TypeEquipment kind) { return !PlayerDataManager::GetAvailableSkin(kind).empty(); };
    return hasAny(BOLT) || hasAny(BG) || hasAny(PANEL);
}

} // namespace game::gacha
