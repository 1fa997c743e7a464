#pragma once

namespace game {

/// What a lobby's play button does for an ordinary level: starts it behind the loading cover, or offers
/// more lives. Returns whether it started.
bool TryStartCampaignLevel();

/// Asks the player back after a day and after a week.
void ScheduleComebackReminders();
/// Asks the player back in half an hour, if no life is missing: a refill has a reminder of its own.
void ScheduleNextLevelReminder();

} // namespace game
