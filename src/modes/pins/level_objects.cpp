/*
 * Gives single objects of a pin level their behaviour. A Trap listens on the trigger collider
 * beside it, lets its subclass act through GoOff and then switches itself off; the subclasses tell
 * others through events. WeakScrew listens to completed and undone moves, and SetTurn keeps its
 * count, its text and its jam in step.
 */
#include "modes/pins/level_objects.h"

#include "core/events/event_broker.h"
#include "core/flow/level_manager.h"
#include "core/scene/layers.h"
#include "core/scene/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_uti.h"
#include "core/statistics/statistic.h"
#include "engine/physics/physics_2d.h"
#include "modes/world/world_api.h"
#include "puzzle/commands/pin_commands.h"
#include "puzzle/commands/screw.h"
#include "puzzle/look/flat_looks.h"
#include "puzzle/physics/physic_helper.h"

namespace game {
namespace {

constexpr float kBlastSeconds = 0.25f;
/// Large enough to take every tap on the hole behind it.
constexpr float kLockScale = 1.5f;
constexpr float kKeyScale = 0.4f;
/// Before the head of a pin, even a lifted one.
constexpr float kOverPin = -0.6f;

Collider2D& AddJam(Object& pin) {
    Object& jam = AddPicture(pin, "Jam", "board/jam", 0.26f, {0, 0, kOverPin}).object.SetLayer(layers::kLock);
    // It excludes every layer from contact, so it can stand before the pin without pushing pieces
    // about.
    return jam.Add<CircleCollider2D>(WorldAPI::kHoleRadius).SetExcludedLayers(kAllLayers);
}

} // namespace

void Trap::OnCreate() {
    object.Get<Collider2D>()->onTriggerEnter.Add(this, [this](const Collider2D& other) {
        // Several parts can enter in one physics step; the first switches the object off, and the
        // active check turns the others away.
        if (!object.IsActive() || !(PhysicHelper::GetChainMask() & MaskOf(other.object.Layer()))) return;
        VibrationUti::Vibrate(90);
        if (fx) SimplePool::Spawn(*fx, object.Position());
        GoOff();
        object.SetActive(false);
    });
}

void Bomb::GoOff() {
    SoundManager::Instance()->PlayBombExplodeSound();
    OnHitBomb.Raise(object.Position());
    // The delay captures nothing of the bomb, which is inactive by the time it ends.
    AfterUnscaled(kBlastSeconds, [] {
        EventBroker::Instance()->EmitDisableAllEvent();
        Statistic::SetField(Statistic::EndGame, static_cast<int>(ReasonLose::BOMB));
        LevelManager::Instance()->EndGame(LevelResult::Lose);
    });
}

void Key::GoOff() {
    SoundManager::Instance()->PlaySoundCollectible(TypeSoundIngame::COLLECT_KEY);
    OnCollectKey.Raise(object.Position());
}

Lock::Lock(Color metal) : LockWithKey(metal, kKeyScale, layers::kLock) {
    object.SetLocalScale(kLockScale);
}

void AntiGravity::OnStart() {
    rb = object.Get<Body2D>();
}

void AntiGravity::OnFixedUpdate() {
    // A body of mass 4 is left with an upward pull of 6 times gravity.
    if (rb) rb->AddForce({0, kStrength * Physics2D::kGravity});
}

void WeighSound::OnCreate() {
    object.Get<Collider2D>()->onTriggerEnter.Add(this, [](const Collider2D& other) {
        if (other.object.tag == tags::kBolt) SoundManager::Instance()->PlayWeighHitSound();
    });
}

WeakScrew::WeakScrew(Screw& screw, int turn)
    : screw(screw),
      collider(AddJam(object)),
      txtTurn(AddCountBadge(object.CreateChild("Turns").SetLocalPosition({0.01f, -0.01f, kOverPin}), turn)),
      turn(turn) {
    // Also sets the jam for the first count, and so needs the collider and the text, which are
    // made before.
    SetTurn(turn);
}

void WeakScrew::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnCompleteCommand.Add(this, [this](ICommand& command) {
        const auto* move = dynamic_cast<MoveCommand*>(&command);
        if (move && move->bolt == &screw) SetTurn(std::max(turn - 1, 0));
    });
    broker.OnUndoCommand.Add(this, [this](const MoveCommand& move) {
        if (move.bolt == &screw) SetTurn(turn + 1);
    });
}

void WeakScrew::SetTurn(int value) {
    turn = value;
    UpdateTextTurn();
    // From 1, a move gives 0 and the jam appears; undoing it gives 1 again and frees the pin.
    collider.object.SetActive(turn == 0);
}

void WeakScrew::UpdateTextTurn() {
    txtTurn.text = std::to_string(turn);
}

} // namespace game
