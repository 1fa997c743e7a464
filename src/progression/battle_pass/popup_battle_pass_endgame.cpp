#include "progression/battle_pass/popup_battle_pass_endgame.h"

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/rect.h"
#include "progression/battle_pass/battle_pass_data.h"

namespace game {

PopupBattlePassEndgame::PopupBattlePassEndgame() {
    tweenDestination = AddChild(this, "tweenDestination").PinCenter(Anchor::Top, {0, -300}).object;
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
    // PENDING(WorldAPI): move the level's pins to tweenDestination; hide them after kFlightSeconds
    float flyOutAt = 0;
    for (int i = 0; i < kSoundsInBurst; ++i) {
        After(flyOutAt, [] { SoundManager::Instance()->PlaySoundScrewFlyout(); });
        After(kFlightSeconds / 2 + 0.1f * i, [] { SoundManager::Instance()->PlaySoundScrewCollect(); });
        flyOutAt += Random::Shared().Range(0.05f, 0.06f);
    }
}

} // namespace game
