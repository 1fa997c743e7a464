#pragma once

#include <optional>
#include <utility>

#include "engine/math/math.h"

namespace game {

/// Where a camera stands and how it is turned.
struct CameraPose {
    engine::Vec3 position{0};
    /// Euler angles, degrees.
    engine::Vec3 rotation{0};
};

/// The game camera's pose from before the city was entered. Whether one is held is a flag of its own, since
/// an unturned camera has a rotation of (0, 0, 0) too.
class CameraPoseRecord {
public:
    bool recorded() const { return held.has_value(); }
    /// Keeps the first pose until it is taken, so that going from map to map still leads back to the game.
    void RecordIfNone(const CameraPose& pose) {
        if (!held) held = pose;
    }
    /// The pose, which is then forgotten; none when none was recorded.
    std::optional<CameraPose> Take() { return std::exchange(held, std::nullopt); }

private:
    std::optional<CameraPose> held;
};

} // namespace game
