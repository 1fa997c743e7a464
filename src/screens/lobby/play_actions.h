#pragma once

namespace game {

enum class GameMode;
struct Stage;

/// What a lobby's play button does for an ordinary level: starts it behind the loading cover, or offers
/// more lives. Returns whether it started.
bool TryStartCampaignLevel();

/// Loads a special level's or a challenge's stage in place of the campaign's, to start as soon as it is
/// there.
void StartSideStage(const Stage& stage, GameMode mode);

/// Asks the player back after a day and after a week.
void ScheduleComebackReminders();
/// Asks the player back in half an hour, if no life is missing: a refill has a reminder of its own.
void ScheduleNextLevelReminder();

} // namespace game
