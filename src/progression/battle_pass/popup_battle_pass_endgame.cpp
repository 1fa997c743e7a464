/*
 * Gives the battle pass its point after a level and closes itself at once, so showing it is only a
 * way to run that step. Separately, CollectAllScrews flies the level's pieces to a fixed point in
 * the world, with two bursts of sounds.
 */
#include "progression/battle_pass/popup_battle_pass_endgame.h"

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/scene.h"
#include "modes/world/world_api.h"
#include "progression/battle_pass/battle_pass_data.h"

namespace game {

PopupBattlePassEndgame::PopupBattlePassEndgame() {
    // A point of the level's world, near the top of the view.
    tweenDestination =
        GameManager::Instance()->object.GetScene().Create("tweenDestination").SetPosition({0, 2, 0});
}

void PopupBattlePassEndgame::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

void PopupBattlePassEndgame::Init() {
    Show(false, true);
    try {
        BattlePassData::Get().AddProgressPoint();
    } catch (const std::exception& error) {
        LogError("{}", error.what()); // The win screen must still follow.
    }
}

void PopupBattlePassEndgame::CollectAllScrews() {
    constexpr float kFlightSeconds = 1;
    constexpr int kSoundsInBurst = 5;
    const LevelManager* level = GameManager::Instance()->CurrentLevelManager();
    if (!level || !level->WorldAPI()) return;
    WorldAPI& world = *level->WorldAPI();
    world.MoveAllBoltsToTransform(*tweenDestination, kFlightSeconds);
    world.AfterUnscaled(kFlightSeconds, [&world] { world.HideAllScrews(); });

    float flyOutAt = 0;
    for (int i = 0; i < kSoundsInBurst; ++i) {
        // Five fly-out sounds start 0.05 to 0.06 s apart, the last by 0.24 s. The collect sounds
        // start halfway through the flight, at 0.5, 0.6, 0.7, 0.8 and 0.9 s, so they are all under
        // way before the screws are hidden at 1 s.
        After(flyOutAt, [] { SoundManager::Instance()->PlaySoundScrewFlyout(); });
        After(kFlightSeconds / 2 + 0.1f * i, [] { SoundManager::Instance()->PlaySoundScrewCollect(); });
        flyOutAt += Random::Shared().Range(0.05f, 0.06f);
    }
}

} // namespace game
