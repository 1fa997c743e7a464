/*
 * Turns a gift record into changes to what the player holds. GrantPackGift deals with the physics
 * boosters and the periods itself and passes the rest to GrantPlainGift, whose false then becomes
 * its own result. Unlimited lives and the time bonus count from the later of their running end and
 * now, so a grant made early loses no time. Skins are refused by both and go through
 * GrantAndEquipSkin.
 */
#include "progression/rewards/gift_grant.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/wallet/profile.h"
#include "puzzle/boosters/skill_manager.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

/// The pass whose shop button stays sold out for as long as it runs.
std::optional<IdPack> PassLasting(float days) {
    // Whole days are exact in a float, so plain equality is enough; 2 or 6.5 days match no pass.
    if (days == 1) return IdPack::NO_ADS_DAY;
    if (days == 3) return IdPack::VIP_3;
    if (days == 7) return IdPack::VIP_7;
    if (days == 30) return IdPack::VIP_30;
    return std::nullopt;
}

// REPLAY pays out as a Hint turn. The _BROX kinds give nullopt here and so reach GrantPlainGift.
std::optional<Booster> PhysicsBoosterOf(TypeGift kind) {
    if (kind == TypeGift::REMOVEPIN) return Booster::RemovePin;
    if (kind == TypeGift::REPLAY) return Booster::Hint;
    if (kind == TypeGift::UNDO) return Booster::Undo;
    if (kind == TypeGift::ADDHOLE) return Booster::AddHole;
    if (kind == TypeGift::BREAK_OFF) return Booster::BreakOff;
    return std::nullopt;
}

void GrantUnlimitedLives(float minutes, std::string_view source) {
    const DateTime now = Clock::Now();
    // An end already past must not eat into the grant, hence the max with now. With 20 minutes
    // left, a grant of 30 ends 50 minutes from now, and analytics gets both 30 and 50.
    const DateTime end = std::max(PlayerDataManager::GetEndTimeImortal(), now).AddMinutes(minutes);
    PlayerDataManager::SetEndTimeImmortal(end);
    Analytics::LogEarnCurrencyBooster(minutes, (end - now).TotalMinutes(), source, "Immortal");
}

void GrantNoAds(float days) {
    const TimeSpan span = TimeSpan::FromDays(days);
    PellinoAdManager::ExtendNoAds(span);
    // A span of 3 days also dates VIP_3, while one of 2 days only extends the time without ads.
    if (const auto pass = PassLasting(days))
        PlayerDataManager::SetExpireVipPackDate(*pass, Clock::Now() + span);
}

void GrantTimeBonus(float days) {
    const DateTime from = std::max(PlayerDataManager::GetExpireTimeBonusDate(), Clock::Now());
    PlayerDataManager::SetExpireTimeBonusDate(from + TimeSpan::FromDays(days));
}

} // namespace

bool GrantPlainGift(const DataElementGift& gift, std::string_view source) {
    const auto addBooster = [&](Booster booster) {
        SkillManager::AddSkillTurn(booster, gift.amount, source);
    };
    switch (gift.type) {
        case TypeGift::GOLD:
            Profile::AddGold(gift.amount, source);
            return true;
        case TypeGift::BREAK_OFF_BROX:
            addBooster(Booster::BreakOff_Brox);
            return true;
        case TypeGift::ADD_HOLE_BROX:
            addBooster(Booster::AddHole_Brox);
            return true;
        case TypeGift::ADD_BLOCK_BROX:
            addBooster(Booster::AddBlock_Brox);
            return true;
        case TypeGift::TIME_IMMORTAL:
            GrantUnlimitedLives(static_cast<float>(gift.amount), source);
            return true;
        // Nothing has changed by this point, so the caller may still handle the kind itself.
        default:
            return false;
    }
}

bool GrantPackGift(const DataElementGift& gift, std::string_view source) {
    if (const std::optional<Booster> booster = PhysicsBoosterOf(gift.type)) {
        // These come one at a time, whatever the amount.
        SkillManager::SetSkillTurn(*booster, SkillManager::GetSkillTurn(*booster) + 1);
    } else if (gift.type == TypeGift::REMOVE_ADS) {
        GrantNoAds(gift.duration);
    } else if (gift.type == TypeGift::TIME_BONUS) {
        GrantTimeBonus(gift.duration);
    } else if (gift.type == TypeGift::TIME_IMMORTAL) {
        // Must come before the plain gifts, which would take the minutes from `amount`.
        GrantUnlimitedLives(gift.duration, source);
    } else {
        return GrantPlainGift(gift, source);
    }
    return true;
}

void GrantAndEquipSkin(TypeEquipment slot, int id) {
    PlayerDataManager::SetUnlockSkin(slot, id);
    PlayerDataManager::SetIdEquipSkin(slot, id);
    // Sent last, so that a handler reading the equipped skin finds the new id.
    EventBroker::Instance()->EmitPlayerEquipSkin();
}

} // namespace game
