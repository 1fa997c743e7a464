/*
 * Halves SDL's figure for system memory, already in megabytes.
 */
#include "platform/device.h"

#include <SDL.h>

namespace platform {

int GraphicsMemoryMegabytes() {
    return SDL_GetSystemRAM() / 2;
}

} // namespace platform
