/*
 * Reads, sets and changes the stored count of a booster, with the booster's enum name as the key.
 */
#include "puzzle/boosters/skill_manager.h"

#include "core/save/mirrored_values.h"
#include "core/util/saturate.h"
#include "platform/storage/preferences.h"
#include "services/analytics/analytics.h"

namespace game {

int SkillManager::GetSkillTurn(Booster skill) {
    const std::string key = EnumName(skill);
    // Depends on the order of the enum: kinds from AddHole_Brox on count as 1 until a value is
    // saved.
    return skill >= Booster::AddHole_Brox ? GetMirroredInt(key, 1) : platform::Preferences::GetInt(key);
}

void SkillManager::SetSkillTurn(Booster skill, int value) {
    SetMirroredInt(EnumName(skill), value);
}

void SkillManager::AddSkillTurn(Booster skill, int value, std::string_view analytic) {
    // With 1 in stock, a change of -3 leaves 0 and not -2.
    const int total = std::max(SaturatingAdd(GetSkillTurn(skill), value), 0);
    SetSkillTurn(skill, total);
    const auto log = value > 0 ? Analytics::LogEarnCurrencyBooster : Analytics::LogSpendCurrencyBooster;
    // The amount becomes a double before abs, as negating the lowest int would overflow.
    log(std::abs(static_cast<double>(value)), total, analytic, EnumName(skill));
}

} // namespace game
