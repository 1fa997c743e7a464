/*
 * Plays back the screws of the last win over the lobby. Enabling the panel starts Collect, which
 * holds the count on screen, sends the screws to the lobby's quest bar, hands over to that bar's
 * own animation and then closes the panel. The amount comes from the quest manager's cache, which
 * the bar's animation clears, so the same win is not played twice.
 */
#include "progression/weekly_quest/recive_weekly_quest_panel.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/ui_tweens.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "progression/weekly_quest/weekly_quest_progress_bar.h"
#include "screens/kit/kit.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"

namespace game {

ReciveWeeklyQuestPanel::ReciveWeeklyQuestPanel() {
    bgImg = AddDimmer(this, "bgImg");
    glowTrf = AddChild<Rays>(this, "glowTrf").Sized(900, 900).object;
    screwHolerTrf = AddChild<Image>(this, "screwHolerTrf", "weekly_quest/screws").Sized(220, 220).object;
    amountTxt = AddHeading(this, "amountTxt", "", 130).At(0, -240);
}

void ReciveWeeklyQuestPanel::Show(bool isShown, bool hideMain) {
    // Only opening is refused. When Collect closes the panel the cache is already back at zero,
    // and that call must still get through.
    if (isShown && WeeklyQuestManager::Instance()->cacheProgressAdded <= 0) return;
    UICanvasPopup::Show(isShown, hideMain);
}

Routine ReciveWeeklyQuestPanel::Collect() {
    constexpr float kHoldSeconds = 1;
    constexpr float kFlightSeconds = 1;
    constexpr float kDip = -400; // design pixels below the straight line

    // An earlier run left these parts hidden and the dimmer faded out, so each is restored first.
    for (Object* part : {glowTrf.Get(), screwHolerTrf.Get(), &amountTxt->object}) part->SetActive(true);
    bgImg->SetColor(kBlack.WithAlpha(0.7f));
    screwHolerTrf->SetLocalPosition(Vec3(0)).SetLocalScale(1.5f);
    amountTxt->SetText(std::to_string(WeeklyQuestManager::Instance()->cacheProgressAdded));
    co_await UnscaledSeconds(kHoldSeconds);

    WeeklyQuestProgressBar& bar = *Screens().UiMainLobby->WeeklyQuestProgressBar();
    glowTrf->SetActive(false);
    amountTxt->Hidden();
    TweenScale(*screwHolerTrf, 1, kFlightSeconds).SetEase(Ease::Linear).Unscaled();
    TweenFade(*bgImg, 0, kFlightSeconds).SetEase(Ease::Linear).Unscaled();
    // Only the jump is awaited; the scale and the fade last the same one second beside it.
    co_await TweenJump(*screwHolerTrf, bar.questIconImg->rect.Center(), kDip, 1, kFlightSeconds).Unscaled();

    SoundManager::Instance()->PlaySoundCollectScrewWeekly();
    screwHolerTrf->SetActive(false);
    PunchScale(bar.questIconImg->object, Vec3(0.3f), 0.3f).Unscaled();
    co_await bar.AnimationAddProgress();
    Show(false, true);
}

} // namespace game
