#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A pair of doors that swing open in opposite directions and back. An opening is timed: for `openTime`
/// after one, another opening and any closing are refused, and a refused opening still counts as the last
/// one. The level binds Open and Close, for example to a trigger at the doorway.
class PortalOpener : public Component {
public:
    /// The open doors' angles about z, in degrees.
    static constexpr float kLeftOpen = -179;
    static constexpr float kRightOpen = 179;

    Ref<Object> leftDoor;
    Ref<Object> rightDoor;
    /// Seconds that each swing takes.
    float openTime = 0.5f;
    /// Where the doors' swings are heard; the sound manager's effects when empty.
    Ref<AudioSource> audioSource;

    float OpenTime() const { return openTime; }
    /// After `delay` seconds of game time; a later frame even for 0.
    void Open(float delay = 0);
    void Close();
    void Close(float delay);
    /// Whether an opening began at most `openTime` ago.
    bool IsOpenning() const;
    /// Game time of the last opening, 0 at first.
    float LastOpenTime() const { return lastOpenTime; }

private:
    Routine Opening(float delay);
    void Swing(Object& door, float toZ, bool shortest);
    void PlaySound(const char* clip);

    float lastOpenTime = 0;
};

} // namespace game
