#pragma once

#include "engine/math/math.h"
#include "engine/scene/frame.h"

namespace engine {

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(1.0f / 60);
}

inline void RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * 60));
}

} // namespace engine
