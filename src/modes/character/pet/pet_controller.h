#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class NavAgent;
} // namespace engine

namespace game {

/// A small companion that trails a figure over the level's navigation mesh, keeping to a spot in the half
/// circle behind it that it picks anew every few seconds. The agent only plans the way; the pet moves and
/// turns itself, so that it turns by a fixed step a frame. Metres, seconds and degrees.
class PetController : public Component {
public:
    /// Takes the animator and the agent of its object; makes an agent when there is none.
    PetController();

    /// Makes the pet of that id from the shared pet templates, under `parent` (a root of the active scene
    /// when null), with its id set; gives it a controller when its template has none. Null for -1, and for
    /// an id that the table has no pet for, which is logged once.
    static PetController* Create(int id, Object* parent = nullptr);

    Ref<Animator> animator;
    Ref<NavAgent> navMeshAgent;
    /// The figure followed, from `Init` on.
    Ref<Component> owner;
    /// The object of the figure followed.
    Ref<Object> transPlayer;
    /// The figure's own speed; nothing gives 0.
    std::function<float()> ownerSpeed;
    float radiusBehindOwner = 3;
    /// Its own lowest speed.
    float speed = 8;
    /// The follow spot, from the owner.
    Vec3 offsetLastPosition{0};
    float offsetTimeDelay = 2;
    /// Seconds left until the next spot is picked.
    float offsetTimeCounter = 0;
    /// The last destination given to the agent.
    Vec3 target{0};

    /// The larger of the owner's speed and its own.
    float Speed() const;
    int Id() const { return id; }
    void SetId(int value) { id = value; }
    Animator* GetAnimator() const { return animator.Get(); }

    /// Starts following the figure (`owner` is the figure's component, whose object is followed), from a
    /// new spot behind it. Plays the "Action" trigger.
    void Init(Component& figure, std::function<float()> figureSpeed = {});

    /// The follow spot from the owner, picked again when its time is up.
    Vec3 GetOffsetPositionTowardOwner();
    /// Turns by at most 10 degrees toward looking along the direction.
    void RotateFacing(Vec3 direction);

    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Where the pet goes for that follow spot: the spot when the floor reaches it straight from the owner,
    /// else as far toward it as the floor runs, or beside the owner when that is farther. The spot stands as
    /// it is where the owner has no mesh.
    Vec3 PlaceOnFloor(Vec3 offset) const;

    int id = -1;
};

} // namespace game
