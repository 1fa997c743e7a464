#pragma once

#include "engine/scene/event.h"
#include "puzzle/special/special_attribute.h"

namespace engine {
class Body2D;
}

namespace game {

/// The colour of a level's key and padlock of this number, from 0.
Color KeyMetal(size_t index);

/// A padlock that covers a screw until its key flies in and it drops off.
class LockWithKey : public Component {
public:
    explicit LockWithKey(Color metal);
    void OnDestroy() override;

    /// Shut and in place.
    void Setup();
    void Open(Vec3 keyPosition);

protected:
    /// `keyScale` sizes the flying key, and `layer` is that of the collider which takes the taps.
    LockWithKey(Color metal, float keyScale, int layer);

private:
    void Drop();

    Color metal;
    float keyScale;
    Object& objLock;
    Object& lockStem;
    Object& fxOpen;
    Collider2D& colldierLock;
    Body2D& body;
    /// From the pool, while it is out.
    Ref<Object> key;
};

/// A screw that carries the key to a padlock on another. The two are of the same metal.
class KeyLockScrew final : public SpecialAttribute {
public:
    KeyLockScrew(BroxScrew& screw, const BroxScrew& locked, Color metal);

    void RemoveSpecialAttribute() override;
    bool CountsAsSelectable() const override { return true; }

    /// With where the key was.
    Event<Vec3> OnCollectKey;

private:
    void OnSelected(BroxScrew& screw) override;

    Object& objKey;
    Object& fxTakeKey;
    Ref<LockWithKey> lockInScrew;
};

} // namespace game
