/*
 * Turns a marker towards the camera in the late update and hides it by one of two clocks: OnEnable
 * stamps timeStart for the limit of `duration`, while ShowFor clears that stamp and lets a routine
 * end the showing.
 */
#include "modes/character/roles/indicator.h"

#include "core/flow/game_manager.h"
#include "core/scene/camera_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "modes/character/character/character_types.h"

namespace game {
namespace {
constexpr float kAppearSeconds = 1.167f;
}

void Indicator::OnStart() {
    if (mainCamera) return;
    if (const GameManager* manager = GameManager::Instance(); manager && manager->MainCamera()) {
        mainCamera = &manager->MainCamera()->object;
    }
}

void Indicator::OnEnable() {
    RunAnimation();
    timeStart = Time::Elapsed();
}

void Indicator::OnLateUpdate() {
    if (mainCamera) {
        const Vec3 toCamera = mainCamera->Position() - object.Position();
        // With the camera right on the marker there is no direction to face, so the last rotation
        // stays.
        if (glm::length(toCamera) > 1e-5f) object.SetRotation(LookAlong(toCamera));
    }
    if (timeStart >= 0 && Time::Elapsed() - timeStart >= duration - 1e-5) object.SetActive(false);
}

void Indicator::RunAnimation() {
    StopAllRoutines();
    if (!animation) animation = object.Get<Animator>();
    if (!animation) return;
    animation->speed = 1;
    animation->Play("appear", false);
}

void Indicator::ShowFor(float /*time*/) {
    if (object.IsActive()) object.SetActive(false);
    object.SetActive(true);
    // Must come after the object is switched on, since OnEnable stamps timeStart and stops all
    // routines. At -1 the default limit of 2 s can't cut the 3.501 s sequence short.
    timeStart = -1;
    StartRoutine(ShowSequence());
}

Routine Indicator::ShowSequence() {
    for (int play = 0; play < 3; ++play) {
        co_await Seconds(kAppearSeconds);
        if (animation) animation->Play("appear", false);
    }
    object.SetActive(false);
}

} // namespace game
