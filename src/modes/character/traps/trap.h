#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
}

namespace game {

class Character;

// Apart from the pin mode's `Trap`, which is another thing of the same name.
namespace character {

/// An explosive that a figure owns. It blows up, at once or after a delay, goes back to the pool, and its
/// owner kills the figure that it caught.
class Trap : public Component {
public:
    /// The explosion, spawned from the pool; may be null.
    const Template* explosionFX = nullptr;
    /// Held for the scene; the explosion's sound is the sound manager's.
    Ref<AudioSource> audioSource;
    Ref<Object> model;
    /// The blast's reach in metres before the trap's own scale.
    float radius = 1;
    /// Shown around the model while the player owns the trap; may be empty.
    Ref<Object> outline;

    Character* Owner() const { return owner.Get(); }
    /// Lights the outline exactly when the owner is the player.
    void SetOwner(Character* value);
    /// The reach times the trap's scale on x.
    float Radius() const;
    /// Shows the model, whatever it is told.
    void SetVisible(bool isVisible);
    /// For the caller to run on the trap: waits `time` seconds, then detonates.
    Routine DelayedDetonate(Ref<Character> caught, float time);
    /// Explodes; the owner kills `caught` if one is given. Without an owner it kills no one.
    void Detonate(Character* caught);

private:
    Ref<Character> owner;
};

} // namespace character
} // namespace game
