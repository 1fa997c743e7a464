#pragma once

#include "platform/enum_names.h"

namespace game {

NAMED_ENUM(PlayerType, NON_WATCHER, WATCHER, BUYER, POTENTIAL_BUYER);

/// Sorts the player by purchases and watched videos, which sets the pace of interstitials.
class PlayerSegmentation {
public:
    using PlayerType = game::PlayerType;

    static PlayerType GetPlayerType();
    static bool CheckPotentialBuyer();

    /// Counts one paid rewarded ad.
    static void LogPlayerWatchVideo();
    static int GetPlayerWatchVideo();

    /// The number of levels won when the record began; the getter begins it if need be.
    static int GetStartRecordLevel();
    static void SetStartRecordLevel();

    // Remote bounds for a finer sorting.
    static int MAX_LOG_DURATION();
    static int CONSIDER_RANGE();
    static int NonWatcherVideoBound();
    static int PotentialBuyerVideoBound();
    static int PotentialBuyerSessionBound();
    static int WinRateBound();
};

} // namespace game
