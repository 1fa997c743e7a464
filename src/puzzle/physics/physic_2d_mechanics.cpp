/*
 * Keeps the bodies of a flat board in step with the moves of its pins, and answers whether holes
 * are free and screws uncovered. Starting a pin's move puts a marker in both holes; completing it
 * removes them, lets the rings at the old hole fall and pins those at the new one. Release and fix
 * both leave what they found in checkColliders, which the two ignore methods then read, so the
 * order of these calls matters. The queries leave that list alone.
 */
#include "puzzle/physics/physic_2d_mechanics.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/flow/level_manager.h"
#include "core/scene/layers.h"
#include "core/scene/prefab_storage.h"
#include "core/scene/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics_2d.h"
#include "puzzle/board/brox_move_command.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/commands/pin_commands.h"
#include "puzzle/commands/screw.h"
#include "puzzle/level/layout.h"
#include "puzzle/physics/physic_helper.h"

namespace game {
namespace {

constexpr int kFirstRingLayer = layers::kRings[0];
constexpr float kHoleReach = 0.095f;
constexpr float kStuckReach = 0.07f;
constexpr float kBarPush = 5;
constexpr Vec2 kChainPush{6, 6};

// Smaller z is nearer the viewer. For a screw at z 0, a bar at -0.1 covers it, while one at 0 or
// behind does not. This relies on OverlapCircle returning the frontmost collider, since no other
// is looked at.
bool IsUncovered(Vec3 point, float reach, LayerMask mask) {
    const Collider2D* frontmost = Physics2D::OverlapCircle(point, reach, mask);
    return !frontmost || frontmost->object.Position().z >= point.z;
}

const Object& RootOf(const Object& object) {
    return object.Parent() ? RootOf(*object.Parent()) : object;
}

Object& PlaceMarker(Vec3 position) {
    Object& marker = SimplePool::Spawn(PrefabStorage::Instance()->VirtualScrew2D, position);
    Collider2D& collider = *marker.Get<Collider2D>();
    // A pooled marker may still ignore colliders from its last use, which would let those bars
    // pass through it.
    collider.ClearIgnored();
    // Whatever already lies over the spot must not be pushed away by the marker appearing inside
    // it. Bars and chains that arrive later are still blocked.
    for (Collider2D* held : Physics2D::OverlapPointAll(position, PhysicHelper::GetChainMask())) {
        collider.IgnoreCollision(*held);
    }
    return marker;
}

} // namespace

IPhysicMechanic* IPhysicMechanic::Current() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->PhysicMechanics() : nullptr;
}

// The ray starts 3 units in front of the pin and runs 10 into the board, so for a pin at z 1 it
// covers z -2 to 8. With no level loaded the result stays null.
Object* IPhysicMechanic::HoleBehind(const Object& pin) {
    constexpr Vec3 kForward{0, 0, 1};
    Object* hole = nullptr;
    if (const IPhysicMechanic* physics = Current())
        physics->Raycast({pin.Position() - 3.0f * kForward, kForward}, hole, 10, MaskOf(layers::kHole));
    return hole;
}

Template Physic2DMechanics::VirtualScrewTemplate() {
    return {"VirtualScrew2D", [](Object& marker) {
                // On the bolt layer it stops links as a pin does, and it makes CheckHole report
                // both holes as taken during the move.
                marker.SetLayer(layers::kBolt).Add<CircleCollider2D>(layout::kScrewRadius);
            }};
}

void Physic2DMechanics::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnStartInvokeCommand.Add(this, &Physic2DMechanics::InvokeCommandHandler);
    broker.OnCompleteCommand.Add(this, &Physic2DMechanics::CompleteCommandHandler);
    broker.OnUndoCommand.Add(this, &Physic2DMechanics::UndoCommandHandler);
}

void Physic2DMechanics::OnDestroy() {
    // Pooled objects outlast the level, and a marker left standing would block the next one's bars.
    for (const Markers* markers : {&DicEndVirtualScrew, &DicBeginVirtualScrew}) {
        for (const auto& [command, marker] : *markers) SimplePool::Despawn(marker.Get());
    }
}

void Physic2DMechanics::InvokeCommandHandler(ICommand& command) {
    if (const auto* move = dynamic_cast<MoveCommand*>(&command)) {
        SpawnVirtualScrew(*move);
    } else if (const auto* brox = dynamic_cast<BroxMoveCommand*>(&command)) {
        // A brox screw lets go as soon as its move starts, whereas the rings of an ordinary pin
        // are held until the move completes.
        CheckReleaseRing(brox->OldPositionScrew, brox->OldLayer);
    }
}

void Physic2DMechanics::SpawnVirtualScrew(const MoveCommand& command) {
    // The key is the address of the command, so completion has to arrive with the same object to
    // find its markers.
    DicEndVirtualScrew[&command] = PlaceMarker(command.newHole->Position());
    DicBeginVirtualScrew[&command] = PlaceMarker(command.oldHole->Position());
}

void Physic2DMechanics::CompleteCommandHandler(ICommand& command) {
    if (const auto* move = dynamic_cast<MoveCommand*>(&command)) {
        for (Markers* markers : {&DicEndVirtualScrew, &DicBeginVirtualScrew}) {
            // Extracting removes the entry and yields an empty handle if there is none, so a
            // command without markers passes through harmlessly and OnDestroy does not despawn a
            // marker twice.
            if (const auto entry = markers->extract(&command)) SimplePool::Despawn(entry.mapped().Get());
        }
        MoveHold(move->bolt->M_Collider, move->oldHole->Position(), 0, move->newHole->Position());
    } else if (const auto* brox = dynamic_cast<BroxMoveCommand*>(&command)) {
        MoveHold(brox->screw->M_Collider, brox->OldPositionScrew, brox->OldLayer,
                 brox->screw->object.Position());
    }
}

// Each search overwrites checkColliders, which fixes the order of the four calls. Collisions with
// the old bar must be restored before CheckFixedRing replaces the list; otherwise the pin would go
// on ignoring the bar it has left.
void Physic2DMechanics::MoveHold(Collider2D& bolt, Vec3 from, int fromLayer, Vec3 to) {
    CheckReleaseRing(from, fromLayer);
    UnignoreCollisionLinkAndItsBolt(bolt);
    CheckFixedRing(to);
    IgnoreCollisionLinkAndItsBolt(bolt);
}

// Touches neither the rings nor checkColliders, and does nothing for commands other than a
// MoveCommand.
void Physic2DMechanics::UndoCommandHandler(ICommand& command) {
    const auto* move = dynamic_cast<MoveCommand*>(&command);
    if (!move) return;
    // The pin comes back as new; the world tells it what it holds before the next step.
    move->bolt->object.SetActive(false);
    move->bolt->M_Collider.ClearIgnored();
    move->bolt->object.SetActive(true);
}

void Physic2DMechanics::FindRings(Vec3 point, int layer) {
    const std::vector<Collider2D*> found = Physics2D::OverlapPointAll(point, MaskOf(layer));
    checkColliders.assign(found.begin(), found.end());
}

void Physic2DMechanics::CheckReleaseRing(Vec3 point, int layerRing) {
    // A MoveCommand passes 0 here, which selects the first ring layer; a brox screw passes the
    // layer it was on.
    FindRings(point, layerRing != 0 ? layerRing : kFirstRingLayer);
    for (const Collider2D* ring : checkColliders) {
        auto* body = ring->object.Get<Body2D>();
        const Object* holder = ring->object.Parent();
        // A skipped ring still stays in checkColliders, so SetIgnored will visit its siblings.
        if (!body || !PhysicHelper::IsBarOrChain(holder)) continue;
        // Must come before the pushes, as a force moves only a dynamic body.
        body->SetType(BodyType::Dynamic);
        if (holder->tag == tags::kBar) {
            // Pushes a bar outwards from the middle of the board: a ring at x -1.2 gets -5, one at
            // 0 or to the right gets 5.
            body->AddForce({ring->object.Position().x >= 0 ? kBarPush : -kBarPush, 0});
        } else {
            SoundManager::Instance()->PlayChainFallSound();
            body->AddForce(kChainPush);
        }
    }
}

void Physic2DMechanics::CheckFixedRing(Vec3 point) {
    FindRings(point, kFirstRingLayer);
    for (const Collider2D* ring : checkColliders) {
        auto* body = ring->object.Get<Body2D>();
        // Looks at the root, not at the parent as the release does, so a bar nested under another
        // object is released but not pinned again.
        if (!body || !PhysicHelper::IsBarOrChain(&RootOf(ring->object))) continue;
        body->SetType(BodyType::Kinematic);
        // A kinematic body keeps moving at whatever velocity it has, so both velocities are
        // cleared to hold it still.
        body->SetVelocity(Vec2(0));
        body->SetAngularVelocity(0);
        // Centres the ring on the hole but keeps its z, on which the cover tests depend.
        ring->object.SetPosition({Vec2(point), ring->object.Position().z});
    }
}

// Reaches the whole bar or chain through the parent of each ring, covering every direct child on a
// link or ring layer, the ring itself included. A collider on the parent is not visited.
void Physic2DMechanics::SetIgnored(Collider2D& bolt, bool ignore) const {
    for (const Collider2D* ring : checkColliders) {
        if (!ring || !ring->object.Parent()) continue;
        for (const Object* part : ring->object.Parent()->Children()) {
            auto* collider = part->Get<Collider2D>();
            if (collider && PhysicHelper::GetChainMask() & MaskOf(part->Layer())) {
                bolt.IgnoreCollision(*collider, ignore);
            }
        }
    }
}

bool Physic2DMechanics::Raycast(const Ray& ray, Object*& hitObject, float distance, LayerMask mask) const {
    const Collider2D* hit = Physics2D::Raycast(ray, distance, mask);
    // Written on a miss too, so the caller never keeps an object from an earlier query.
    hitObject = hit ? &hit->object : nullptr;
    return hit;
}

bool Physic2DMechanics::SphereCheck(Vec3 point, Object*& hitObject, float radius, LayerMask mask) const {
    const Collider2D* hit = Physics2D::OverlapCircle(point, radius, mask);
    hitObject = hit ? &hit->object : nullptr;
    return hit;
}

// A hole is free if no pin or marker is in it and each link within reach belongs to a bar or chain
// with a ring centred there. With no link near, all_of is true for the empty list. A link without
// a parent blocks the hole.
bool Physic2DMechanics::CheckHole(Vec3 point) const {
    if (Physics2D::OverlapPoint(point, MaskOf(layers::kBolt))) return false;
    const std::vector<Collider2D*> links =
        Physics2D::OverlapCircleAll(point, kHoleReach, PhysicHelper::GetLinkMask());
    return std::all_of(links.begin(), links.end(), [&](const Collider2D* link) {
        return PhysicHelper::HasRingAt(link->object.Parent(), point);
    });
}

bool Physic2DMechanics::CheckScrew(Vec3 point) const {
    return IsUncovered(point, layout::kCoverRadius, PhysicHelper::GetLinkMask());
}

bool Physic2DMechanics::CheckActiveScrew(Vec3 point) const {
    // A narrower reach than that of CheckHole, 0.07 against 0.095, but parts of special screws
    // count as covers too.
    return IsUncovered(point, kStuckReach, PhysicHelper::GetLinkMask() | MaskOf(layers::kSpecialScrew));
}

} // namespace game
