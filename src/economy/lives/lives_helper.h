#pragma once

#include "core/prelude.h"
#include "engine/scene/event.h"

namespace game {

/// The player's lives. One comes back every half hour, up to the maximum. Unlimited lives are not its
/// concern: while they last, callers neither take lives nor ask for them.
class LivesHelper {
public:
    /// Minutes for each life.
    static constexpr float timeChargeHeart = 30;

    static int MAX_LIVES();
    /// Adds, and saves, the lives that have come back.
    static int Lives();
    /// Held between 0 and the maximum.
    static void SetLives(int lives);
    /// Read Lives first; at the maximum this means nothing.
    static TimeSpan GetTimeToNextLives();

    /// False from the start of a campaign level until it is won or its life has been taken.
    static bool IsReliable();
    static void SetIsReliable(bool isReliable);

    /// Schedules one of two reminders of the next level, for half an hour from now.
    static void InviteBackSoon();

    /// Raised after every save.
    static Event<>& OnLivesChanged();
};

} // namespace game
