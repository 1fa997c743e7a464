/*
 * Turns a tap on a bar or chain into a delayed break. Open prepares the talking character and the
 * base selector and records that the selector has been used. A tap that hits something locks the
 * target, spawns the hammer and starts an unscaled timer, which removes the bar and resumes the
 * game at the moment of the strike.
 */
#include "puzzle/boosters/chain_selector.h"

#include "core/config/constants.h"
#include "core/flow/level_manager.h"
#include "core/flow/stage_data.h"
#include "core/scene/prefab_storage.h"
#include "core/scene/simple_pool.h"
#include "engine/render/camera.h"
#include "modes/world/break_off_effects.h"
#include "modes/world/world_api.h"
#include "platform/storage/preferences.h"
#include "puzzle/physics/physic_helper.h"
#include "puzzle/tutorial/character_break_off.h"

namespace game {
namespace {

constexpr const char* kUsedKey = "ChainSelectorUsed";

} // namespace

ChainSelector::ChainSelector()
    : talkBreak(AddChild<CharacterBreakOff>(this, "talkBreak", *this).Pin(Anchor::Top, {0, -6})) {}

bool ChainSelector::GetUseChainSelector() {
    return platform::Preferences::GetInt(kUsedKey) == 1;
}

void ChainSelector::SetUseChainSelector() {
    platform::Preferences::SetInt(kUsedKey, 1);
}

void ChainSelector::Open() {
    // The talk is switched off before the base class opens, so that the reset below starts it
    // afresh.
    talkBreak->SetOffCharacterTalk();
    TargetSelector::Open();
    talkBreak->ResetAnimation(); // It slides in as it is switched on.
    SetUseChainSelector();
}

bool ChainSelector::BringsPauseButtonBack() const {
    return StageData::DisplayStage() >= Constants::LEVEL_BACK_HOME();
}

void ChainSelector::OnTap(Vec2 screenPoint) {
    LogDebug("<color=red>BREAK: Can Break</color>");
    const Object* hit = HitAt(screenPoint, PhysicHelper::GetLinkMask());
    // The hit object is a part, and its parent is what gets broken. Without a hit or a parent the
    // tap is ignored, nothing is locked, and another tap can follow.
    const Ref<Object> target = hit ? hit->Parent() : nullptr;
    if (!target) return LogDebug("<color=red>BREAK: No hit?</color>");

    LogDebug("<color=red>{}</color>", target->name);
    LockTarget();
    // Projects the tap onto the plane at the target's depth, so the hammer and the break share a
    // point on the bar.
    const Vec3 point = Camera::Main()->ScreenToPlane(screenPoint, target->Position().z);
    SimplePool::Spawn(PrefabStorage::Instance()->Hammer, point);

    LevelManager& level = *LevelManager::Instance();
    level.AfterUnscaled(Hammer::kSecondsToStrike, [this, &level, target, point] {
        // The target or the world may be gone after the delay, so both are tested again. The game
        // resumes in either case, as it would otherwise stay held.
        if (target && level.worldAPI) level.worldAPI->RemoveBarChain(*target, point);
        ResumeGame();
    });
}

} // namespace game
