#pragma once

#include "core/prelude.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "puzzle/special/key_lock_screw.h"

namespace engine {
class TextRenderer;
}

// The small things that make one pin level differ from the next.
namespace game {

class Screw;

/// Goes off once, when a bar or chain enters the trigger beside it, and is then gone.
class Trap : public Component {
public:
    void OnCreate() override;

    /// Played where it was; may be null.
    const Template* fx = nullptr;

private:
    virtual void GoOff() = 0;
};

/// Blows the board away, which loses the level for good.
class Bomb final : public Trap {
public:
    Event<Vec3> OnHitBomb;

private:
    void GoOff() override;
};

/// Collected by a bar or chain.
class Key final : public Trap {
public:
    /// With where it was.
    Event<Vec3> OnCollectKey;

private:
    void GoOff() override;
};

/// A padlock over a hole, or over the pin in it.
class Lock final : public LockWithKey {
public:
    explicit Lock(Color metal);
};

/// Pushes the body beside it upwards.
class AntiGravity : public Component {
public:
    /// The mass that the push would just hold up.
    static constexpr float kStrength = 10;

    void OnStart() override;
    void OnFixedUpdate() override;

private:
    Ref<Body2D> rb;
};

/// Clangs when a pin enters the trigger beside it.
class WeighSound : public Component {
public:
    void OnCreate() override;
};

/// Counts a pin's moves down. With none left the pin is stuck: a collider before it takes the taps.
class WeakScrew : public Component {
public:
    explicit WeakScrew(Screw& screw, int turn = 3);
    void OnStart() override;

    int Turn() const { return turn; }
    void UpdateTextTurn();

private:
    void SetTurn(int value);

    Screw& screw;
    Collider2D& collider;
    TextRenderer& txtTurn;
    int turn;
};

} // namespace game
