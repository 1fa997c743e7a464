#pragma once

namespace engine {

/// Puts the engine back as a new process finds it, for a program that runs one test after another: closes
/// every scene, the persistent one too, frees their objects, and forgets the registered scenes and pending
/// loads; makes the 3D world anew and forgets the agent types added; lets go of all input; and starts the
/// frame clock again at 0 with a time scale of 1. The game itself never calls it: one process is one run.
void StartFreshRun();

} // namespace engine
