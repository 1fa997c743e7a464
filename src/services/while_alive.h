#pragma once

#include <utility>

#include "core/prelude.h"
#include "engine/scene/ref.h"

namespace game {

/// Wraps a callback for an outside service, whose answer may come after the asker is gone.
template <class Callback>
auto WhileAlive(OwnerRef owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto&&... arguments) {
        if (owner) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace game
