#pragma once

#include <cstdint>

namespace game {

/// Vibrates the device, if the player allows it.
class VibrationUti {
public:
    /// Reads the player's setting; nothing vibrates before.
    static void Init();
    static void Vibrate(int64_t milliseconds);

    // These store the setting too.
    static void EnableVibration();
    static void DisableVibration();

private:
    static inline bool canVibrate = false;
};

} // namespace game
