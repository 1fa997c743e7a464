/*
 * Shows one mascot face and plays its hop-and-spin, either on request or by itself at random
 * intervals. OnUpdate counts ambient time towards the current interval, then fires the same
 * trigger that an outside call to PlaySpinAnimation does.
 */
#include "screens/lobby/mascot_animation.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/ambient.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace game {

MascotAnimation::MascotAnimation(bool playAnimation)
    : playAnimation(playAnimation),
      figure(AddChild<Image>(this, "figure").Stretch()),
      animator(object.Add<Animator>()) {
    Sized(200, 200);
    // It dips until 0.12 s, makes one full turn in the air until 0.68 s, then squashes and
    // recovers by 0.8 s.
    animator.AddClip("Spin", 0.8f)
        .MoveY(figure.object, {{0, 0}, {0.12f, -6}, {0.4f, 60}, {0.68f, 0}})
        .Turn(figure.object, {{0.12f, 0}, {0.68f, -360}})
        .ScaleY(figure.object, {{0, 1}, {0.12f, 0.86f}, {0.3f, 1.06f}, {0.7f, 0.9f}, {0.8f, 1}});
    animator.AddTransition({.to = "Spin", .trigger = "Action"});
    Init(0);
}

void MascotAnimation::Init(int id) {
    timer = 0;
    interval = static_cast<float>(Random::Shared().Range(5, 55));
    idScrew = id;
    // Pictures are numbered from 1: id 0 shows mascot_1 and id 11 mascot_12, while -1 or 12 hides
    // the figure.
    const bool exists = id >= 0 && id < kLooks;
    figure.object.SetActive(exists);
    if (exists) figure.SetSprite(Sprite(fmt::format("characters/mascot_{}", id + 1)));
}

void MascotAnimation::OnUpdate() {
    if (!playAnimation) return;
    timer += Ambient::Delta();
    if (timer < interval) return;
    // The overshoot carries into the next wait.
    timer -= interval;
    interval = static_cast<float>(Random::Shared().Range(5, 20));
    PlaySpinAnimation();
}

void MascotAnimation::PlaySpinAnimation() {
    animator.SetTrigger("Action");
    SoundManager::Instance()->PlayFxSound(interactSound, 1);
}

} // namespace game
