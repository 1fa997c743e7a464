/*
 * Plays the hard-level announcement and closes the popup when it ends. Show resets the popup and
 * starts PlayIntro, whose end calls Leave, whose fade in turn calls OnClosePopup; the continue
 * button and the countdown of StartClosing lead to the same place. StopMoving cancels the tweens
 * before a replay or a close, and a close stops the countdown too. The win-streak section shares
 * the popup but is switched on only by ShowWinStreakPopup.
 */
#include "puzzle/progress/popup_hard_level.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "engine/ui/ui_tweens.h"
#include "progression/win_streak/popup_sale.h"
#include "progression/win_streak/popup_win_streak.h"
#include "progression/win_streak/win_streak_helper.h"
#include "puzzle/progress/popup_info.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

// The level's clock runs meanwhile, so the whole announcement takes under two seconds.
constexpr float kScaleStart = 2.6f;
constexpr float kPointY = -320;
constexpr float kTimeFade = 0.2f;
constexpr float kTimeScale = 0.35f;
constexpr float kTimeMoveCharacter = 0.4f;
constexpr float kTimeCycle = 0.22f;
constexpr float kSizeScale = 1.08f;
// Each loop is one way, so an even number brings the icon back to scale 1; an odd one would end at
// 1.08.
constexpr int kNumberLoop = 4;
constexpr float kSizeOut = 1.5f;
constexpr float kTimeOut = 0.5f;
constexpr Ease kEaseScale = Ease::OutCubic;

} // namespace

PopupHardLevel::PopupHardLevel() {
    AddDimmer(this);
    rectHard = AddChild(this, "rectHard");
    rectCharacter = AddChild(rectHard, "rectCharacter");
    iconCharacter = AddChild<Image>(rectCharacter, "iconCharacter", "characters/robot_talking");
    iconCharacter->At(0, -400).Sized(420, 420);

    iconHardLevel = AddChild<Image>(rectHard, "iconHardLevel", "features/hard_level").Sized(520, 520);
    iconHardLevel->rect.SetPivot({0.5f, 0});
    iconGroup = iconHardLevel->object.Add<Group>();
    AddChild<Ribbon>(iconHardLevel, "ribbon", "HARD LEVEL", palette::kWarning)
        .PinCenter(Anchor::Bottom, {0, -60})
        .Sized(720, 150);

    winStreakSection = AddChild(this, "winStreakSection").Stretch().object;
    // Inside the class the member hides the type of the same name, so the type has to be written
    // with game:: here.
    PopupWinStreak = AddChild<game::PopupWinStreak>(winStreakSection, "PopupWinStreak").At(0, 250);
    PopupSale = AddChild<game::PopupSale>(winStreakSection, "PopupSale").At(0, -250);
    btnStreakInfo = AddGlyphButton(winStreakSection, "btnStreakInfo", "glyphs/info").At(430, 560);
    btnContinue = AddChild<SlabButton>(winStreakSection, "btnContinue", "Continue").At(0, -640);
    txtTimeLeft = AddHeading(this, "txtTimeLeft", "").At(0, -790);

    Object& info = AddChild(this, "PopupWinStreakInfo").Stretch().object;
    info.SetActive(false);
    PopupWinStreakInfo = info.Add<PopupInfo>("WIN STREAK", "features/win_streak",
                                             "Win levels in a row to earn rewards. A loss ends the streak.");
}

void PopupHardLevel::OnCreate() {
    UICanvasPopup::OnCreate();
    btnContinue->onClick.Add(this, &PopupHardLevel::OnClickBtnContinue);
    btnStreakInfo->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        PopupWinStreakInfo->Show(true, true);
    });
}

void PopupHardLevel::Show(bool isShown, bool hideMain) {
    UICanvasPopup::Show(isShown, hideMain);
    if (!isShown) return;
    LogDebug("<color=red>SHOW HARD LEVEL</color>");
    winStreakSection->SetActive(false);
    txtTimeLeft->SetText("");
    SoundManager::Instance()->PlayHardLevel();
    PlayIntro();
}

// Puts the animated parts back to their starting state before it builds the sequence, because an
// earlier run leaves the icon faded out and rectHard enlarged to 1.5, or switched off by
// ShowWinStreakPopup.
void PopupHardLevel::PlayIntro() {
    // A fade left over from Leave could otherwise finish later and close the popup just shown
    // again.
    StopMoving();
    Object& icon = iconHardLevel->object;
    rectHard->object.SetLocalScale(1).SetActive(true);
    iconHardLevel->At(0, 0).Scaled(kScaleStart);
    rectCharacter->At(0, kPointY).object.SetLocalScale(0);
    iconGroup->SetAlpha(0);
    iconCharacter->SetAlpha(0);

    intro = Sequence(this);
    // The joined tweens start together, and the longest, 0.4 s, sets the length of this step. Four
    // cycles of 0.22 s add 0.88 s and Leave another 0.5 s, so the popup closes after about 1.78 s.
    intro.Append(TweenFade(*iconGroup, 1, kTimeFade))
        .Join(TweenScale(icon, 1, kTimeScale).SetEase(kEaseScale))
        .Join(TweenFade(*iconCharacter, 1, kTimeFade))
        .Join(TweenScale(rectCharacter->object, 1, kTimeScale).SetEase(kEaseScale))
        .Join(TweenAnchoredY(*rectCharacter, 0, kTimeMoveCharacter))
        .Append(TweenScale(icon, kSizeScale, kTimeCycle)
                    .SetEase(kEaseScale)
                    .SetLoops(kNumberLoop, LoopMode::BackAndForth))
        .Unscaled()
        .OnComplete([this] { Leave(); });
}

void PopupHardLevel::Leave() {
    TweenFade(*iconCharacter, 0, 0.5f);
    TweenScale(rectHard->object, kSizeOut, kTimeOut).SetEase(kEaseScale);
    TweenFade(*iconGroup, 0, 0.5f).OnComplete([this] { OnClosePopup(); });
}

// The group sits on the object of iconHardLevel, so its fade needs no entry of its own in the
// list.
void PopupHardLevel::StopMoving() {
    intro.Kill();
    for (const Ref<Component>& part :
         {Ref<Component>(rectHard), {rectCharacter}, {iconHardLevel}, {iconCharacter}}) {
        KillTweens(part->object);
    }
}

void PopupHardLevel::OnClosePopup() {
    StopMoving();
    closePopup.Stop();
    OnBackPressed();
    EventBroker::Instance()->EmitDynamicEvent("end_show_hard_level");
    if (Statistic::GetField(Statistic::piggy_earn_in_streak) == 1)
        EventBroker::Instance()->EmitPiggyEarnStreakEvent();
}

void PopupHardLevel::ShowWinStreakSection() {
    Object& icon = iconHardLevel->object;
    const auto close = [this] { OnClosePopup(); };
    if (GameManager::Instance()->GameMode() == GameMode::Daily) {
        TweenScale(icon.SetLocalScale(1), 1.11f, 0.33f).SetLoops(2, LoopMode::BackAndForth).OnComplete(close);
    } else {
        TweenScale(icon, 1, 0.18f);
        // Closing hangs on the move, which outlasts the 0.18 s scaling.
        TweenLocalMoveY(icon, 660, 0.4f).OnComplete(close);
    }
}

void PopupHardLevel::ShowWinStreakPopup() {
    winStreakSection->SetActive(true);
    rectHard->object.SetActive(false);
    PopupWinStreak->Init();
    PopupSale->Init();
    // The explanation opens by itself once; after the flag is cleared, the info button is the way
    // back to it.
    if (!WinStreakHelper::GetFirstWinStreak()) return;
    PopupWinStreakInfo->Show(true, true);
    WinStreakHelper::SetFirstWinStreak(false);
}

void PopupHardLevel::StartClosing(float duration) {
    // Without this, a second call would leave the earlier countdown running, and that would close
    // the popup at its own time.
    closePopup.Stop();
    closePopup = StartRoutine(IClosePopup(duration));
}

Routine PopupHardLevel::IClosePopup(float duration) {
    // Writes first and waits afterwards: 3 counts 3, 2, 1, 0 and closes after three seconds, while
    // zero or less closes at once. A fraction takes a full last second: 2.5 also closes after
    // three, with 0 as its last reading.
    for (float left = duration;; --left) {
        txtTimeLeft->SetText(fmt::format("{}", std::max(left, 0.0f)));
        if (left <= 0) break;
        co_await Seconds(1);
    }
    OnClosePopup();
}

} // namespace game
