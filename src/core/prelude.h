#pragma once

// Game code uses the engine's vocabulary, the log, time and chance without qualification.

#include "platform/clock.h"
#include "platform/enum_names.h"
#include "platform/log.h"
#include "platform/random.h"

namespace engine {}

namespace game {

using namespace engine;
using platform::Clock;
using platform::DateTime;
using platform::EnumName;
using platform::EnumValues;
using platform::LogDebug;
using platform::LogError;
using platform::LogInfo;
using platform::LogWarning;
using platform::ParseEnum;
using platform::Random;
using platform::TimeSpan;
using platform::Weekday;

} // namespace game
