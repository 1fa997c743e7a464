/*
 * Turns each request of positive length into a service event and a rumble on one game controller,
 * which stays open between calls and is swapped for another once it is unplugged.
 */
#include "platform/services/vibration.h"

#include <SDL.h>

#include "platform/services/local/desktop.h"
#include "platform/services/service_event.h"

namespace platform {
namespace {

constexpr Uint16 kStrength = 0x6000;

SDL_GameController* controller = nullptr;

SDL_GameController* FindController() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    if (controller && !SDL_GameControllerGetAttached(controller)) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    // Searches only while no controller is held, and stops at the first that opens.
    for (int index = 0; !controller && index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index)) controller = SDL_GameControllerOpen(index);
    }
    return controller;
}

} // namespace

void InitVibration() {
    if (HasDesktop()) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    // The event goes out even when no controller is found below.
    ReportServiceEvent({"vibration", "vibrate", {{"milliseconds", milliseconds}}});
    if (SDL_GameController* found = FindController()) {
        SDL_GameControllerRumble(found, kStrength, kStrength, milliseconds);
    }
}

} // namespace platform
