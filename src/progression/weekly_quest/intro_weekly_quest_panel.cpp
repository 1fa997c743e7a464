/*
 * Builds the popup that presents the weekly quests, with a countdown that closes it when the week
 * runs out. Each time the popup is enabled it works out the end of the week afresh and starts a
 * routine that, a second later, sets the play button beckoning. Disabling the popup stops that
 * animation.
 */
#include "progression/weekly_quest/intro_weekly_quest_panel.h"

#include "progression/rewards/feature_screen_parts.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "screens/kit/kit.h"

namespace game {

IntroWeeklyQuestPanel::IntroWeeklyQuestPanel() {
    Panel& board = BuildPopup("WEEKLY QUESTS", {920, 1200});
    board.ribbon.SetTone(palette::kConfirm);
    CloseOnClick(board.AddCloseButton());

    Box& stage = AddWell(board, "stage").SetGradient(Color::Hex(0x7FD4FF), Color::Hex(0x2F95EA));
    stage.At(0, 190).Sized(780, 540);
    AddChild<Rays>(stage, "rays", kWhite.WithAlpha(0.7f)).Sized(540, 540);
    AddChild<Image>(stage, "robot", "characters/robot_happy").At(-250, -50).Sized(260, 340);
    AddChild<Image>(stage, "gift", "chests/gift_red").At(262, 100).Sized(170, 170).Turned(-12);
    AddChild<Image>(stage, "gold", "gifts/gold_3").At(250, -120).Sized(230, 230);
    AddChild<Image>(stage, "bucket", "weekly_quest/bucket").At(0, 20).Sized(400, 400);

    // Reads the member at each call, so the clock follows the value that OnEnable sets long after
    // this constructor has run.
    const auto untilWeekEnd = [this] { return weekEnd - Clock::UtcNow(); };
    CountdownPill& clock = AddChild<CountdownPill>(stage, "timeLeft", untilWeekEnd, countdown::Letters);
    clock.PinCenter(Anchor::Bottom).Sized(420, 76).label.object.name = "currentTimeTxt";
    clock.back.SetColor(palette::kInk);
    clock.countdown.onExpired.Add(this, [this] { Show(false, true); });

    AddBody(board, "txtInfo", "Win levels, collect their screws and earn gifts all week!", 48)
        .At(0, -230)
        .Wide(740);
    playBtn = AddChild<SlabButton>(board, "playBtn", "Play").At(0, -440);
    playBtn->onClick.Add(this, [this] { PlayFromPopup(*this); });
}

void IntroWeeklyQuestPanel::OnEnable() {
    weekEnd = WeeklyQuestManager::EndOfWeek();
    StartRoutine(Beckon());
}

void IntroWeeklyQuestPanel::OnDisable() {
    // The beckoning belongs to the button, not to the routine that started it, so it has to be
    // ended separately before the base class finishes hiding the popup.
    KillTweens(playBtn->object);
    UICanvasPopup::OnDisable();
}

Routine IntroWeeklyQuestPanel::Beckon() {
    co_await UnscaledSeconds(1);
    StartBeckoning(playBtn->object);
}

} // namespace game
