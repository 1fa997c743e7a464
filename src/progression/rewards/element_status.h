#pragma once

namespace game {

/// The state of a row in a list of rewards.
enum class EElementStatus { Received, Unlock, Lock };

/// In a list that is earned in order, where `current` is the row that comes next.
constexpr EElementStatus ElementStatus(int index, int current) {
    if (index == current) return EElementStatus::Unlock;
    return index < current ? EElementStatus::Received : EElementStatus::Lock;
}

} // namespace game
