#include "progression/battle_pass/season_clock.h"

#include "core/util/helper.h"
#include "progression/battle_pass/battle_pass_helper.h"

namespace game {

TimeSpan PlayerSeasonTimeLeft() {
    return BattlePassHelper::CheckParticipateSeasonEnded() ? TimeSpan()
                                                           : BattlePassHelper::GetSeasonTimeLeft();
}

std::string FormatSeasonTime(TimeSpan left) {
    return BattlePassHelper::CheckParticipateSeasonEnded() ? "Ended" : Helper::GetTimeString(left);
}

} // namespace game
