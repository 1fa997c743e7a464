/*
 * Gives the countdowns their time and text, asking first whether the player's own season has
 * ended, so that a newer calendar season's time is not shown for it.
 */
#include "progression/battle_pass/season_clock.h"

#include "progression/battle_pass/battle_pass_helper.h"
#include "screens/kit/countdown.h"

namespace game {

TimeSpan PlayerSeasonTimeLeft() {
    return BattlePassHelper::CheckParticipateSeasonEnded() ? TimeSpan()
                                                           : BattlePassHelper::GetSeasonTimeLeft();
}

std::string FormatSeasonTime(TimeSpan left) {
    return BattlePassHelper::CheckParticipateSeasonEnded() ? "Ended" : countdown::Short(left);
}

} // namespace game
