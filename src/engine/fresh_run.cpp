/*
 * Resets the engine's shared state one part after another; the scenes are forgotten and the frame
 * ended before the physics and navigation worlds that their objects may use are restarted.
 */
#include "engine/fresh_run.h"

#include "engine/animation/ambient.h"
#include "engine/navigation/nav_agent_type.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "platform/input.h"

namespace engine {

void StartFreshRun() {
    platform::ForgetInput();
    detail::ForgetAllScenes();
    Lifecycle::EndFrame();
    Physics3D::Restart();
    detail::NavWorld::Restart();
    NavAgentTypes::Restart();
    Time::Restart();
    Ambient::Restart();
}

} // namespace engine
