/*
 * Watches for pieces that drop out of the level, and keeps the list of fallen ones that decides a
 * win. Catch handles 2D falls and Catch3D 3D ones; both may pass the piece to Count, which checks
 * for a win at once. Each command start stores a copy of the list, and an undo booster restores
 * the latest copy and shows again what it no longer contains. Loading a level empties all of it.
 */
#include "modes/world/fall_back_plane.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/scene/layers.h"
#include "core/scene/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "modes/world/world_api.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/level/layout.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/physics/bar_skin.h"

namespace game {
namespace {

constexpr Vec2 kSize{60, 10};
/// The effect shows at the bottom of the view, however far below it the plane lies.
constexpr float kLandingY = -layout::kViewHeight / 2;

// The template is made on the first call and reused after that. The effect's x is clamped, so a
// bar that falls at x = 4 lands at 1.9.
void PlayLanding(float x) {
    static const Template landing{"Landing", [](Object& effect) {
                                      effects::AddPooled(effect, effects::Landing());
                                      effect.Add<SetupColorParticle>();
                                  }};
    SimplePool::Spawn<SetupColorParticle>(landing, Vec3(std::clamp(x, -2.5f, 1.9f), kLandingY, 0))
        .ChangeColorBarFall();
    SoundManager::Instance()->PlaySoundBarDrop();
}

} // namespace

// The box is centred half its height below `top`, so its upper edge lies exactly there: for -5 it
// spans -15 to -5.
FallBackPlane::FallBackPlane(float top) {
    object.SetLayer(layers::kDefault).SetPosition({0, top - kSize.y / 2, 0});
    object.Add<BoxCollider2D>(kSize).SetTrigger(true).onTriggerEnter.Add(this, &FallBackPlane::Catch);
}

// The 3D collider is looked up once, here, so it must be added before this runs.
void FallBackPlane::OnStart() {
    if (auto* trigger = object.Get<Collider3D>()) trigger->onTriggerEnter.Add(this, &FallBackPlane::Catch3D);
    EventBroker& broker = *EventBroker::Instance();
    broker.OnStartInvokeCommand.Add(this, &FallBackPlane::CommandHandler);
    broker.OnLoadNewLevel.Add(this, &FallBackPlane::Clear);
    broker.OnActivateBooster.Add(this, &FallBackPlane::UndoChainHandler);
    broker.OnRemoveChain.Add(this, &FallBackPlane::CheckEndgameWin);
    broker.OnReviveLevel.Add(this, [this] {
        // Once play has resumed: the last bar may have fallen while the level counted as lost.
        After(0, [this] { CheckEndgameWin(); });
    });
}

bool FallBackPlane::HasFallen(const Object* bar) const {
    return std::find(falledChains.begin(), falledChains.end(), bar) != falledChains.end();
}

void FallBackPlane::Count(Object& bar) {
    falledChains.emplace_back(bar);
    CheckEndgameWin();
}

// A 3D fall is counted, but neither announced nor hidden.
void FallBackPlane::Catch3D(Collider3D& other) {
    Object* bar = PhysicHelper::BarOrChainOf(other.object);
    if (bar && !HasFallen(bar)) Count(*bar);
}

// Only links count, not rings or weights. On a pin level the first link of a chain to arrive
// records the whole chain, and HasFallen turns the others away.
void FallBackPlane::Catch(Collider2D& other) {
    Object* bar = other.object.Parent();
    if (!PhysicHelper::IsBarOrChain(bar) || HasFallen(bar) || !PhysicHelper::IsLink(other.object)) return;
    EventBroker::Instance()->EmitRemoveBar(bar->Get<BarSkin>());
    // The piece stays visible for one more second, even when paused. The timer is kept so that an
    // undo within that second can cancel the hiding.
    hidings.push_back({bar, CallAfter(
                                bar, 1, [bar] { bar->SetActive(false); }, TimeMode::Unscaled)});
    if (LevelManager::Instance()->Result() == LevelResult::NotDecided) PlayLanding(other.object.Position().x);
    if (isPinLevel) Count(*bar);
}

// Looks at the bars still in the world's AllChains, so one that was broken off need not fall, and
// an empty list wins too.
void FallBackPlane::CheckEndgameWin() {
    LogDebug("Check win");
    LevelManager* level = LevelManager::Instance();
    if (!level || !level->worldAPI || BroxController::Instance()) return;
    if (!isPinLevel && GameManager::Instance()->GameMode() != GameMode::Challenge) return;
    const std::vector<Ref<Object>>& bars = level->worldAPI->AllChains;
    if (std::all_of(bars.begin(), bars.end(), [this](const Object* bar) { return HasFallen(bar); })) {
        level->EndGame(LevelResult::Win);
    }
}

// Say A has fallen when a command starts: the copy holds A. If B falls next, an undo restores that
// copy, cancels B's timer and shows it again.
void FallBackPlane::CommandHandler() {
    falledChainStack.push_back(falledChains);
}

void FallBackPlane::UndoChainHandler(Booster booster) {
    if ((booster != Booster::Undo && booster != Booster::Undo_Gold) || falledChainStack.empty()) return;
    falledChains = std::move(falledChainStack.back());
    falledChainStack.pop_back();
    // Entries for destroyed bars, and for those that still count as fallen, stay in the list.
    std::erase_if(hidings, [this](Hiding hiding) {
        if (!hiding.bar || HasFallen(hiding.bar)) return false;
        hiding.timer.Cancel();
        hiding.bar->SetActive(true);
        return true;
    });
}

// The stored copies go as well, or an undo could bring back the fallen bars of the previous level.
void FallBackPlane::Clear() {
    falledChains.clear();
    falledChainStack.clear();
    hidings.clear();
}

// Expects a ParticleEmitter on the same object, and does not check for one.
void SetupColorParticle::ChangeColorBarFall() {
    object.Get<ParticleEmitter>()->tint = Random::Shared().Pick(layout::kScrewColors).color;
}

} // namespace game
