#pragma once

namespace game {

/// The state of a row in a list of rewards.
enum class EElementStatus { Received, Unlock, Lock };

} // namespace game
