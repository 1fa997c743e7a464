#include "puzzle/boosters/skill_manager.h"

#include "core/save/mirrored_values.h"
#include "core/util/saturate.h"
#include "platform/storage/preferences.h"

namespace game {

int SkillManager::GetSkillTurn(Booster skill) {
    const std::string key = EnumName(skill);
    return skill >= Booster::AddHole_Brox ? GetMirroredInt(key, 1) : platform::Preferences::GetInt(key);
}

void SkillManager::SetSkillTurn(Booster skill, int value) {
    SetMirroredInt(EnumName(skill), value);
}

void SkillManager::AddSkillTurn(Booster skill, int value, [[maybe_unused]] std::string_view analytic) {
    const int total = std::max(SaturatingAdd(GetSkillTurn(skill), value), 0);
    SetSkillTurn(skill, total);
    // PENDING(Analytics): if (value > 0) Analytics::LogEarnCurrencyBooster(value, total, analytic,
    // EnumName(skill)); else Analytics::LogSpendCurrencyBooster(std::abs(int64_t{value}), total, analytic,
    // EnumName(skill));
}

} // namespace game
