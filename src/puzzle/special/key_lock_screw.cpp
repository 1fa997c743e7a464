/*
 * Hangs a key on one screw and a padlock over another, and plays the unlocking between them. When
 * the key's screw is selected, KeyLockScrew raises OnCollectKey with the key's position, which
 * runs LockWithKey::Open. That borrows a flying key from the pool, takes it to the keyhole, turns
 * it and lets the padlock drop. The key goes back to the pool at the end, or in OnDestroy if the
 * lock goes first.
 */
#include "puzzle/special/key_lock_screw.h"

#include "core/scene/layers.h"
#include "core/scene/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics_2d.h"
#include "engine/tween/tween.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr float kKeyWidth = 0.24f;
constexpr float kKeyScale = 0.3f;
// Euler angles of the flying key, which differ by a quarter turn in the plane of the board.
constexpr Vec3 kKeyInFlight{0, 90, -90};
constexpr Vec3 kKeyTurned{90, 90, -90};
constexpr Vec3 kKeyhole{0, -0.035f, -0.1f};

/// Each key of a level and its padlock are of the next of these.
constexpr Color kKeyMetals[] = {Color::Hex(0xFFC93C), Color::Hex(0xE4EBFA), Color::Hex(0xF08A5D),
                                Color::Hex(0x8FE388)};

const Template& FlyingKey() {
    static const Template source{
        "Key", [](Object& key) {
            // The width is divided by the scale that Open applies: 0.24 / 0.3 = 0.8, and 0.8 * 0.3
            // is again the width of the key on the screw. The inverse rotation cancels that of the
            // flight, so the picture lies flat until the key turns.
            Object& picture = AddPicture(key, "Picture", "board/key", kKeyWidth / kKeyScale).object;
            picture.SetLocalRotation(glm::inverse(FromEuler(kKeyInFlight)));
        }};
    return source;
}

} // namespace

Color KeyMetal(size_t index) {
    // Wraps round after four, so index 4 has the metal of index 0.
    return kKeyMetals[index % std::size(kKeyMetals)];
}

LockWithKey::LockWithKey(Color metal) : LockWithKey(metal, kKeyScale, layers::kSpecialScrew) {}

LockWithKey::LockWithKey(Color metal, float keyScale, int layer)
    : metal(metal),
      keyScale(keyScale),
      objLock(object.CreateChild("Lock")),
      lockStem(objLock.CreateChild("Stem")),
      fxOpen(object.CreateChild("Sparkles")),
      colldierLock(AddScrewBlocker(object)),
      body(object.Add<Body2D>(BodyDef2D{.type = BodyType::Kinematic})) {
    // Replaces the layer that AddScrewBlocker has set.
    colldierLock.object.SetLayer(layer);
    // Low and narrow enough for the screw's colour to show through the shackle and beside it.
    AddPicture(lockStem, "Shackle", "board/shackle", 0.18f, {0, 0.05f, 0});
    AddPicture(objLock, "Body", "board/padlock", 0.21f, {0, -0.06f, -0.001f}).color = metal;
    effects::AddSparkles(fxOpen, Vec2(0.1f));
    Setup();
}

void LockWithKey::OnDestroy() {
    SimplePool::Despawn(key.Get());
}

void LockWithKey::Setup() {
    colldierLock.SetEnabled(true);
    fxOpen.SetActive(false);
    objLock.SetActive(true);
}

void LockWithKey::Open(Vec3 keyPosition) {
    // A pooled key may come from another lock, so its scale and metal are set at each use.
    key = SimplePool::Spawn(FlyingKey(), keyPosition, FromEuler(kKeyInFlight)).SetLocalScale(keyScale);
    auto& picture = *key->GetInChildren<SpriteRenderer>();
    picture.color = metal;
    picture.sortingOrder = 1; // Over the plates that it crosses.
    // The key arrives at 0.4 s and has turned by 0.7, when the shackle rises. The lock drops at
    // 0.9 and is switched off at 1.9. The target of the flight is worked out once, as the sequence
    // is built.
    Sequence(this)
        .Append(TweenMove(*key, object.ToWorld(kKeyhole), 0.4f))
        .Call([] { SoundManager::Instance()->PlayKeyInSound(); })
        .Wait(0.1f)
        .Append(TweenRotate(*key, kKeyTurned, 0.2f))
        .Call([this] {
            TweenLocalMoveY(lockStem, 0.05f, 0.2f);
            fxOpen.SetActive(true);
        })
        .Wait(0.2f)
        .Call([this] { Drop(); })
        .Wait(1)
        .Call([this] {
            // The reference is cleared as the key is returned, so that OnDestroy cannot hand the
            // same key back twice.
            SimplePool::Despawn(std::exchange(key, nullptr).Get());
            object.SetActive(false);
        });
}

void LockWithKey::Drop() {
    // As a child of the lock, the key falls with it instead of staying in the air.
    key->SetParent(&object);
    colldierLock.SetEnabled(false); // On its way down it takes no taps from the screws that it passes.
    body.SetKinematic(false);
}

KeyLockScrew::KeyLockScrew(BroxScrew& screw, const BroxScrew& locked, Color metal)
    : SpecialAttribute(screw),
      objKey(AddPicture(object, "Key", "board/key", kKeyWidth, {0.06f, -0.085f, 0}).object),
      fxTakeKey(object.CreateChild("Sparkles")) {
    objKey.SetLocalAngle(-20).Get<SpriteRenderer>()->color = metal;
    effects::AddSparkles(fxTakeKey, Vec2(0.1f));
    fxTakeKey.SetActive(false);

    Object& padlock = object.CreateChild("Padlock");
    // Gives the padlock the same offset from the locked screw as this object has from its own, so
    // it too stands just in front.
    padlock.SetPosition(locked.object.Position() + object.Position() - screw.object.Position());
    lockInScrew = padlock.Add<LockWithKey>(metal);
    OnCollectKey.Add(lockInScrew.Get(), &LockWithKey::Open);
}

void KeyLockScrew::OnSelected(BroxScrew& screw) {
    if (&screw != &baseScrew) return;
    SoundManager::Instance()->PlaySoundCollectible(TypeSoundIngame::COLLECT_KEY);
    OnCollectKey.Raise(objKey.Position());
    // Takes the padlock out of this object's tree, so that its opening does not depend on what
    // happens to the key's side.
    lockInScrew->object.SetParent(nullptr);
    fxTakeKey.SetActive(true);
    objKey.SetActive(false);
}

void KeyLockScrew::RemoveSpecialAttribute() {
    // Once detached, the padlock is no longer destroyed along with this object.
    if (lockInScrew) lockInScrew->object.Destroy();
    SpecialAttribute::RemoveSpecialAttribute();
}

} // namespace game
