/*
 * Lets the player tap a pin to remove it, with a pointing hand as a first-time hint. Open runs the
 * base selector, then tries to show the hand if the stored flag is unset. OnTap takes the pin out
 * through the level's world and resumes the game.
 */
#include "puzzle/boosters/bolt_selector.h"

#include "core/flow/level_manager.h"
#include "core/scene/layers.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_space.h"
#include "modes/world/world_api.h"
#include "platform/storage/preferences.h"
#include "screens/kit/kit.h"
#include "screens/tutorial/tutorial_point.h"

namespace game {
namespace {

constexpr const char* kUsedKey = "BoltSelectorUsed";

WorldAPI* LevelWorld() {
    return LevelManager::Instance() ? LevelManager::Instance()->worldAPI.Get() : nullptr;
}

} // namespace

BoltSelector::BoltSelector() {
    AddChild<Pill>(this, "txtTask", "Tap a pin to take it out", "boosters/remove_pin")
        .Pin(Anchor::Top, {0, -56})
        .Sized(820, 100);
    handRectTransform = AddPointingHand(this, "handRectTransform").rect;
}

bool BoltSelector::GetUseBoltSelector() {
    return platform::Preferences::GetInt(kUsedKey) == 1;
}

void BoltSelector::SetUseBoltSelector() {
    platform::Preferences::SetInt(kUsedKey, 1);
}

void BoltSelector::Open() {
    TargetSelector::Open();
    handRectTransform->object.SetActive(false);
    if (!GetUseBoltSelector()) PointAtAnyPin();
}

void BoltSelector::PointAtAnyPin() {
    const WorldAPI* world = LevelWorld();
    // Without a pin the flag stays unset, so the hint gets another chance at the next opening.
    if (!world || world->AllPins.empty()) return;
    const Object& pin = *world->AllPins[Random::Shared().Range(0, static_cast<int>(world->AllPins.size()))];
    handRectTransform->At(WorldToCanvas(*Camera::Main(), pin.Position()) - Vec2(0, 50))
        .object.SetActive(true);
    SetUseBoltSelector();
}

void BoltSelector::OnTap(Vec2 screenPoint) {
    Object* pin = HitAt(screenPoint, MaskOf(layers::kBolt));
    // A tap that hits no bolt changes nothing here, so the player can try again.
    if (!pin || !LevelWorld()) return;
    LockTarget();
    LevelWorld()->RemoveBolt(*pin);
    ResumeGame();
}

} // namespace game
