/*
 * Swings two doors about z with tweens, and lets the time of the last opening decide what may run.
 * Open waits out its delay in a routine and checks that time afterwards; a delayed Close likewise
 * makes its check when the delay is over. Swing starts from whatever angle a door has at that
 * moment, so it can take over midway.
 */
#include "modes/character/traps/portal_opener.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

float Now() {
    return static_cast<float>(Time::Elapsed());
}

/// In -180..180.
float WrapAngle(float degrees) {
    // Closing the left door from 181 asks for a turn of -181, which becomes 179: the door goes on
    // to 360 rather than back through 181 degrees.
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

} // namespace

void PortalOpener::Open(float delay) {
    StartRoutine(Opening(delay));
}

Routine PortalOpener::Opening(float delay) {
    co_await Seconds(delay);
    const float since = Now() - lastOpenTime;
    // Set before the check, so a refused opening restarts the window: with 0.5 s, openings at 10,
    // 10.4 and 10.8 swing the doors once.
    lastOpenTime = Now();
    if (since <= openTime) co_return;
    PlaySound("door_open");
    if (leftDoor) Swing(*leftDoor, kLeftOpen, true);
    if (rightDoor) Swing(*rightDoor, kRightOpen, true);
}

void PortalOpener::Close(float delay) {
    After(delay, [this] { Close(); });
}

void PortalOpener::Close() {
    if (IsOpenning()) return;
    PlaySound("door_close");
    // The right door goes back by the plain difference of its angles, which from open is the way it came.
    if (leftDoor) Swing(*leftDoor, 0, true);
    if (rightDoor) Swing(*rightDoor, 0, false);
}

bool PortalOpener::IsOpenning() const {
    return Now() - lastOpenTime <= openTime;
}

void PortalOpener::PlaySound(const char* clip) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (audioSource) {
        sound->PlayFxSound(AudioClip(clip), *audioSource);
    } else {
        sound->PlayFxSound(AudioClip(clip));
    }
}

void PortalOpener::Swing(Object& door, float toZ, bool shortest) {
    const Vec3 from = ToEuler(door.LocalRotation()); // each in 0..360
    const float turn = shortest ? WrapAngle(toZ - from.z) : toZ - from.z;
    Object* target = &door;
    // A tween still running on the door would keep writing its rotation against the new one.
    KillTweens(door);
    TweenValue(door, from.z, from.z + turn, openTime, [target, from](float z) {
        target->SetLocalRotation(FromEuler({from.x, from.y, z}));
    }).SetEase(Ease::OutCubic);
}

} // namespace game
