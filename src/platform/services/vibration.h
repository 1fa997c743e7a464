#pragma once

namespace platform {

/// Looks for something that can shake: on the desktop, a game controller.
void InitVibration();

void Vibrate(int milliseconds);

} // namespace platform
