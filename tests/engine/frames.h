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

/// Runs frames until `isDone` says so, but no more than `limit` of them (a minute by default), so that a
/// test that goes wrong fails rather than runs for ever; returns whether it was done.
template <class Condition>
bool RunFramesUntil(Condition&& isDone, int limit = 3600) {
    for (int frame = 0; frame < limit && !isDone(); ++frame) RunFrame(1.0f / 60);
    return isDone();
}

} // namespace engine
