#pragma once

// The local store asks for a confirmation and charges nothing.

#include <functional>

#include "platform/services/store.h"

namespace platform {

/// Shows the confirmation sheet and passes on the player's answer.
using PurchaseSheet = std::function<void(const StoreProduct&, std::function<void(bool approved)>)>;

/// With no sheet the store declines.
void SetPurchaseSheet(PurchaseSheet sheet);

/// Tools and tests can answer in the player's place.
enum class LocalStoreMode { Ask, Approve, Decline };
void SetLocalStoreMode(LocalStoreMode mode);

} // namespace platform
