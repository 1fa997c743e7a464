#pragma once

#include "core/rewards/reward_types.h"
#include "engine/scene/event.h"

namespace game {

/// Reports a granted pack to analytics, marks it bought, and ends the offer that it came from.
void RecordPurchase(IdPack pack);

/// Raised at the end of RecordPurchase, for whatever shows an offer.
Event<IdPack>& OnPackBought();

} // namespace game
