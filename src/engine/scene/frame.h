#pragma once

#include <functional>

#include "engine/scene/event.h"

namespace engine {

/// The points of a frame at which the engine's systems run. A frame goes:
///
///     scene loads, first frames, Input,
///     for each 1/50 s of game time: OnFixedUpdate, PhysicsStep,
///     AfterPhysics, OnUpdate, Tweens, timed calls, routines, Animation, OnLateUpdate,
///     end-of-frame routines, destruction, Layout.
enum class Phase { Input, PhysicsStep, AfterPhysics, Tweens, Animation, Layout };

/// Runs `system` at that point of every frame from now on. A system adds itself when it is first used.
void AddSystem(Phase phase, std::function<void()> system);

/// Advances the game by `seconds` of real time. It draws nothing.
void RunFrame(float seconds);

/// Raised when the player closes the game, while everything is still there.
Event<>& OnQuit();
/// Raised with true when the window is minimised and with false when it comes back.
Event<bool>& OnSuspend();

/// Raises OnQuit, then destroys every object.
void ShutDown();
/// From the start of ShutDown on: hooks that would set something new going can tell that it is too late.
bool IsShuttingDown();

} // namespace engine
