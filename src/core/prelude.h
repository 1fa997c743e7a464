#pragma once

// Game code uses the engine's vocabulary and the log without qualification.

#include "platform/log.h"

namespace engine {}

namespace game {

using namespace engine;
using platform::LogDebug;
using platform::LogError;
using platform::LogInfo;
using platform::LogWarning;

} // namespace game
