/*
 * Prepares the physics of a loaded level and carries out what takes pieces out of it. SetupHoles2D
 * and SetupChains2D decide which colliders ignore each other; the first runs again after an undo,
 * since pins may have moved. Breaking a bar takes it out of AllChains, the list that FallBackPlane
 * checks for a win, but leaves it in allPhysicChains, which DisableAll hides. Pins are removed
 * through the command stack, whereas bars are removed directly.
 */
#include "modes/world/world_api.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/scene/layers.h"
#include "core/scene/prefab_storage.h"
#include "core/scene/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/mesh_renderer.h"
#include "modes/world/break_off_effects.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/commands/pin_commands.h"
#include "puzzle/commands/screw.h"
#include "puzzle/physics/bar_skin.h"
#include "puzzle/physics/physic_mechanic.h"

namespace game {
namespace {

constexpr float kBaseDepth = 3.97f;
constexpr float kDepthDecrement = 0.03f;
constexpr float kWideHoleRadius = 0.32f;
constexpr float kHeldReach = 0.156f;
constexpr Vec3 kForward{0, 0, 1};

// Leaves out rings, weights and balloons, and whatever is inactive, itself or through a parent.
std::vector<Collider2D*> LinksOf(const Object& bar) {
    std::vector<Collider2D*> links = bar.GetAllInChildren<Collider2D>();
    std::erase_if(links, [](Collider2D* link) {
        return !link->object.IsActiveInTree() || !PhysicHelper::IsLink(link->object);
    });
    return links;
}

// A bar's skin knows its colour; a part without one falls back to its mesh, and then to steel.
Color ColorOf(const Object& link) {
    if (const auto* skin = link.GetInParents<BarSkin>()) return skin->color;
    const auto* renderer = link.GetInChildren<MeshRenderer>();
    return renderer ? renderer->material.color : Screw::kSteel;
}

void Hide(const std::vector<Ref<Object>>& objects) {
    for (Object* object : objects) {
        if (object) object->SetActive(false);
    }
}

} // namespace

void WorldAPI::OnStart() {
    SetupHoles2D();
    SetupChains2D();
    EventBroker& broker = *EventBroker::Instance();
    broker.OnLevelStart.Add(this, &WorldAPI::AutoBreakOffAtStartLevel);
    broker.OnSelectScrew.Add(this, &WorldAPI::EnlargeHoleCollider);
    broker.OnUnselectScrew.Add(this, &WorldAPI::ReduceHoleCollider);
    broker.OnDisableAll.Add(this, &WorldAPI::DisableAll);
    broker.OnUndoCommand.Add(this, &WorldAPI::OnUndoCommand);
}

// Higher orders lie nearer the viewer: order 0 is at 3.97, and order 7 at 3.97 - 0.21 = 3.76.
float WorldAPI::GetDepthOfLayer(int layer) {
    return kBaseDepth - kDepthDecrement * static_cast<float>(PhysicHelper::LayerToOrder(layer));
}

// The collider list is rebuilt from scratch because this runs more than once, while a hole's
// existing collider is reused.
void WorldAPI::SetupHoles2D() {
    holeColliders.clear();
    for (Object* hole : holes) {
        auto* collider = hole->Get<CircleCollider2D>();
        if (!collider) collider = &hole->Add<CircleCollider2D>(kHoleRadius);
        holeColliders.emplace_back(collider);

        Collider2D* pin = Physics2D::OverlapPoint(hole->Position(), MaskOf(layers::kBolt));
        // A hole is solid while a pin stands in it and a trigger when empty.
        collider->SetTrigger(!pin);
        if (!pin) continue;
        std::vector<Collider2D*> held =
            Physics2D::OverlapCircleAll(hole->Position(), kHeldReach, PhysicHelper::GetChainMask());
        // A bar that only rests on the pin is as near as one that it holds, and must not fall through it.
        std::erase_if(held, [&](const Collider2D* part) {
            return !PhysicHelper::HasRingAt(part->object.Parent(), hole->Position());
        });
        // What one pin holds overlaps at that pin, so these parts must ignore the pin and each
        // other, or the solver would push them apart. Three held parts make three pairs with the
        // pin and three among themselves.
        for (size_t j = 0; j < held.size(); ++j) {
            pin->IgnoreCollision(*held[j]);
            for (size_t k = j + 1; k < held.size(); ++k) held[j]->IgnoreCollision(*held[k]);
        }
    }
}

// Bars keep colliding with each other; a pair with a chain in it does not. Starting j at i + 1
// visits each pair once, so four pieces give six pairs.
void WorldAPI::SetupChains2D() {
    Statistic::AddField(Statistic::bar_count, static_cast<int>(allPhysicChains.size()));
    for (size_t i = 0; i < allPhysicChains.size(); ++i) {
        for (size_t j = i + 1; j < allPhysicChains.size(); ++j) {
            const Object& first = *allPhysicChains[i];
            const Object& second = *allPhysicChains[j];
            if (first.tag != tags::kBar || second.tag != tags::kBar) IgnoreCollisionChain(first, second);
        }
    }
}

void WorldAPI::IgnoreCollisionChain(const Object& first, const Object& second) {
    const std::vector<Collider2D*> others = LinksOf(second);
    for (Collider2D* link : LinksOf(first)) {
        for (Collider2D* other : others) link->IgnoreCollision(*other);
    }
}

// For 3D colliders: a hole's capsule is enabled only if a ray from it towards the viewer meets a
// pin within 10 units.
void WorldAPI::SetupHoles() {
    for (Object* hole : holes) {
        auto* collider = hole->Get<CapsuleCollider3D>();
        if (!collider) collider = &hole->Add<CapsuleCollider3D>(0.1f, 0.5f, Vec3(0, -0.2f, 0));
        collider->SetEnabled(
            Physics3D::Raycast({hole->Position(), -kForward}, 10, MaskOf(layers::kBolt)).has_value());
    }
}

void WorldAPI::EnlargeHoleCollider() {
    SetHoleRadius(kWideHoleRadius);
}

void WorldAPI::ReduceHoleCollider() {
    SetHoleRadius(kHoleRadius);
}

// Holes change size in the daily mode alone, wide while a pin is selected and normal again
// afterwards. It works on the colliders that SetupHoles2D collected.
void WorldAPI::SetHoleRadius(float radius) {
    if (GameManager::Instance()->GameMode() != GameMode::Daily) return;
    for (CircleCollider2D* collider : holeColliders) collider->SetRadius(radius);
}

// The setup asks the physics where the pins are, so it waits for the next fixed step instead of
// running inside the undo event. Several undos before that step lead to one setup.
void WorldAPI::OnUndoCommand() {
    isHoleSetupDue = true;
}

void WorldAPI::OnFixedUpdate() {
    if (std::exchange(isHoleSetupDue, false)) SetupHoles2D();
}

void WorldAPI::DisableAll() {
    LogDebug("Disable all");
    Hide(allPhysicChains);
    Hide(holes);
}

void WorldAPI::AutoBreakOffAtStartLevel() {
    if (const int count = Statistic::GetField(Statistic::auto_break_off); count > 0)
        RemoveRandomBarChain(count);
}

// Draws may repeat, and repeats are dropped, so fewer than `count` bars can break: drawing A, B, A
// breaks two.
void WorldAPI::RemoveRandomBarChain(int count) {
    std::vector<Ref<Object>> picked;
    for (int draw = 0; draw < count && !AllChains.empty(); ++draw) {
        Object* bar = Random::Shared().Pick(AllChains);
        if (std::find(picked.begin(), picked.end(), bar) == picked.end()) picked.emplace_back(bar);
    }
    if (picked.empty()) return LogWarning("Not enough bars/chains to break off");

    SimplePool::Spawn(PrefabStorage::Instance()->Hammer, picked.front()->Position());
    // One hammer strikes the first bar, and all of them break as it lands. The delay ignores
    // pauses, as the hammer's own animation does. A bar destroyed in the meantime has become null
    // and is skipped.
    AfterUnscaled(Hammer::kSecondsToStrike, [this, picked] {
        for (Object* bar : picked) {
            if (bar) RemoveBarChain(*bar, bar->Position());
        }
    });
}

void WorldAPI::RemoveBarChain(Object& bar, Vec3 position) {
    SoundManager& sound = *SoundManager::Instance();
    bar.tag == tags::kBar ? sound.PlayBreakGlassSound() : sound.PlayBreakChainSound();
    bar.SetActive(false);
    EventBroker::Instance()->EmitRemoveBar(bar.Get<BarSkin>());
    // Must come before the event at the end: a win check that still found this bar in the list
    // would wait for it to fall.
    std::erase(AllChains, &bar);
    // Walks the children directly, because LinksOf skips inactive parts and the bar has just been
    // switched off. A chain gives one burst per link, all at `position`.
    for (const Object* part : bar.Children()) {
        if (PhysicHelper::IsLink(*part)) SpawnCloneParticle(*part, position);
    }
    EventBroker::Instance()->EmitRemoveChainEvent();
}

void WorldAPI::SpawnCloneParticle(const Object& link, Vec3 position) {
    // The shards belong to this object and not to the bar, whose inactive state would hide them.
    // They are destroyed after two seconds, paused or not.
    Object& pieces = Instantiate(PrefabStorage::Instance()->BakeShape, &object);
    pieces.SetPosition(position).SetRotation(link.Rotation()).SetLayer(layers::kDefault);
    pieces.Get<BreakShape>()->BrakeShape(ColorOf(link));
    CallAfter(
        pieces, 2, [&pieces] { pieces.Destroy(); }, TimeMode::Unscaled);
}

// A pin with no hole behind it gets no command, but both events are sent all the same.
void WorldAPI::RemoveBolt(Object& pin) {
    if (Object* hole = IPhysicMechanic::HoleBehind(pin)) {
        const auto removal = std::make_shared<RemoveCommand>();
        removal->bolt = pin;
        removal->hole = hole;
        CommandStack::Instance()->PushCommand(removal, QueueType::Sequence);
    }
    EventBroker::Instance()->EmitRemoveBoltEvent();
    EventBroker::Instance()->EmitRemoveHintFromScrew(pin.Get<Screw>());
}

void WorldAPI::MoveAllBoltsToTransform(Object& destination, float duration) {
    StartRoutine(FlyPins(destination, duration));
}

Routine WorldAPI::FlyPins(Ref<Object> destination, float duration) {
    // A copy, so that the indices keep matching `starts` if AllPins changes during the flight. A
    // null pin gets a dummy start for the same reason.
    const std::vector<Ref<Object>> pins = AllPins;
    std::vector<Vec3> starts;
    for (const Object* pin : pins) starts.push_back(pin ? pin->Position() : Vec3(0));
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        // If the destination is destroyed in mid-flight, the pins stay where they are.
        if (!destination) co_return;
        elapsed += Time::Delta();
        for (size_t i = 0; i < pins.size(); ++i) {
            // Staggers the arrivals in groups of five: with a duration of 1, pins arrive after
            // 1.0, 0.9, 0.8, 0.7 and 0.6 s, and then the pattern repeats. In a very short flight
            // this can reach zero or less, and the pin then jumps straight to the end. The
            // destination is read every frame, so the pins follow it if it moves.
            const float flight = duration - 0.1f * static_cast<float>(i % 5);
            const float t = flight > 0 ? Clamp01(elapsed / flight) : 1;
            if (pins[i]) pins[i]->SetPosition(Lerp(starts[i], destination->Position(), t));
        }
    }
}

void WorldAPI::HideAllScrews() {
    Hide(AllPins);
}

} // namespace game
