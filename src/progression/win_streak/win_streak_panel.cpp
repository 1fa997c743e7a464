/*
 * Shows the streak as a tall ladder in a scroll view, with a climber, a filling rail and one
 * element per step. The constructor builds it once; OnEnable then refreshes it and picks a path.
 * Until the introduction has been shown, it runs Introduce, a tour from the top chest down that
 * ends with the Play button. Otherwise the rail fills to the streak, and PresentReward follows if
 * a reward is waiting. isReciveReward carries that request from Show to OnEnable, and
 * isResetWinstreak tells AnimationResetWinstreak whether to play the descent.
 */
#include "progression/win_streak/win_streak_panel.h"

#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/misc_helper.h"
#include "engine/ui/ui_tweens.h"
#include "progression/rewards/feature_screen_parts.h"
#include "progression/win_streak/button_win_streak.h"
#include "progression/win_streak/win_streak_element.h"
#include "progression/win_streak/win_streak_helper.h"
#include "progression/win_streak/win_streak_tables.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

constexpr Color kFlame = Color::Hex(0xFF7305);
/// Below the top bar's row, which the balances take over this page when its chests pay.
constexpr float kHeaderHeight = kTopBarHeight + 330;
/// From the foot of the ladder's picture up to streak 0, and from the top step up to its top.
constexpr float kGroundHeight = 330;
constexpr float kHeadroom = 360;
constexpr float kClimberX = -220;
constexpr float kDescentSeconds = 3;

float StepY(int step) {
    // Heights are measured from the foot of the content: streak 0 lies at 330, step 3 at 330 + 3 *
    // 210 = 960.
    return kGroundHeight + WinStreakElement::kHeight * static_cast<float>(step);
}

void AddScenery(Rect& sky, int steps) {
    for (int step = 2; step <= steps; step += 2) {
        // Balloons hang on the left at every fourth step, so the clouds of those steps go to the
        // right.
        const float x = step % 4 == 0 ? 430.0f : -400.0f;
        Image& cloud = AddChild<Image>(sky, "cloud", "backdrops/cloud").Colored(kWhite.WithAlpha(0.75f));
        cloud.PinCenter(Anchor::Bottom, {x, StepY(step) + 170}).Sized(Vec2(300 + 40 * (step % 3)));
    }
    for (int step = 4; step <= steps; step += 4)
        AddChild<Image>(sky, "balloon", "win_streak/balloon")
            .PinCenter(Anchor::Bottom, {-440, StepY(step) + 90})
            .Sized(130, 163);

    AddChild<Box>(sky, "farHill", Color::Hex(0x9BDB8F), Box::kRound)
        .Pin(Anchor::Bottom, {420, -800})
        .Sized(1900, 1180);
    AddChild<Image>(sky, "tree", "backdrops/tree").Pin(Anchor::Bottom, {400, 290}).Sized(240, 260);
    Box& hill =
        AddChild<Box>(sky, "hill", kWhite, 700).SetGradient(Color::Hex(0x6CCB66), Color::Hex(0x23762F));
    // The hill starts 1100 below the foot and is 1100 + 330 - 10 = 1420 tall, so its top lies at
    // 320, just under streak 0.
    hill.Pin(Anchor::Bottom, {0, -1100}).StretchX(-600, -600).Tall(1100 + kGroundHeight - 10);
    AddChild<Image>(sky, "bush", "backdrops/bush").Pin(Anchor::Bottom, {-430, 220}).Sized(240, 140);
}

} // namespace

WinStreakPanel::WinStreakPanel() {
    AddChild<Box>(this, "backdrop")
        .SetGradient(Color::Hex(0x3F86E0), Color::Hex(0xBDEBFA))
        .Stretch(-200)
        .Blocking();
    BuildLadder();
    BuildHeader();
    playBtn = AddChild<SlabButton>(this, "playBtn", "Play").PinCenter(Anchor::Bottom, {0, 140});
    playBtn->onClick.Add(this, &WinStreakPanel::PlayButton);
}

void WinStreakPanel::BuildLadder() {
    const int steps = PlayerDataManager::dataWinStreakReward().maxStreak;
    scrollRect = AddChild<ScrollView>(this, "scrollRect").Stretch({0, kHeaderHeight, 0, 0});
    scrollRect->elastic = false;
    engine::Rect& sky = scrollRect->content.Tall(StepY(steps) + kHeadroom);
    AddScenery(sky, steps);

    Box& rail = AddChild<Box>(sky, "rail", palette::kInk.WithAlpha(0.75f), Box::kRound);
    // The rail runs from streak 0 to the top step, so on a ladder of ten a fill of 0.3 ends level
    // with step 3.
    rail.Pin(Anchor::Bottom, {0, StepY(0)}).Sized(52, StepY(steps) - StepY(0));
    progressImg = AddChild<Box>(rail, "progressImg").SetGradient(kFlame, palette::kGold).Stretch({10, 0});
    progressImg->SetFill(FillFrom::Bottom, 0);
    AddChild<Image>(sky, "start", "icons/flame")
        .PinCenter(Anchor::Bottom, {0, StepY(0) + 10})
        .Sized(140, 140);

    characterHolderTrs = AddChild(sky, "characterHolderTrs").PinCenter(Anchor::Bottom).Sized(240, 280);
    AddChild<Image>(characterHolderTrs, "cloud", "backdrops/cloud").At(0, -84).Sized(270, 150);
    AddChild<Image>(characterHolderTrs, "robot", "characters/robot_happy").At(0, 44).Sized(220, 270);

    for (int step = 1; step <= steps; ++step) {
        auto& element = AddChild<WinStreakElement>(sky, fmt::format("step{}", step));
        element.PinCenter(Anchor::Bottom, {0, StepY(step)}).LoadElement(step);
        // Step n is stored at index n - 1, which the lookups by streak rely on.
        currentElements.push_back(element);
    }
}

void WinStreakPanel::BuildHeader() {
    Box& band = AddChild<Box>(this, "header").SetGradient(Color::Hex(0x7A2C9E), Color::Hex(0xF2683C));
    band.Pin(Anchor::Top).StretchX().Tall(kHeaderHeight).Blocking();
    AddChild<Box>(band, "trim", palette::kGold).Pin(Anchor::Bottom).StretchX().Tall(10);
    engine::Rect& header = AddChild(band, "heading").Pin(Anchor::Bottom).Sized(1080, 330);

    AddChild<Image>(header, "glow", "fx/glow").At(-390, 10).Sized(420, 420).Colored(palette::kGold);
    Image& flame = AddChild<Image>(header, "flame", "icons/flame").At(-390, 20).Sized(260, 260);
    streakTxt = AddHeading(flame, "streakTxt", "", 92, OutlineOn(kFlame)).At(0, -50);
    AddHeading(header, "txtTitle", "WIN STREAK", 84).At(60, 92);
    AddHeading(header, "txtRule", "Win in a row to climb. Don't lose!", 40).At(90, -14).Sized(720, 64);
    // The pill is given the function, not a value, so it can ask again as time runs down.
    AddChild<CountdownPill>(header, "timeLeft", WinStreakHelper::TimeLeft, countdown::Letters)
        .At(70, -98)
        .Sized(380, 68);
    backButton = closeBtn = AddGlyphButton(header, "closeBtn", "glyphs/close", palette::kWarning).At(456, 96);
    closeBtn->onClick.Add(this, &WinStreakPanel::CloseButton);
}

int WinStreakPanel::Step() const {
    // A streak may outgrow the ladder: with ten steps, 12 gives 10 here, while streakTxt still
    // shows 12.
    return std::clamp(WinStreakHelper::GetWinStreakLength(), 0, static_cast<int>(currentElements.size()));
}

void WinStreakPanel::Show(bool isShown, bool hideMain, bool hasReward) {
    isReciveReward = hasReward;
    Show(isShown, hideMain);
}

void WinStreakPanel::OnEnable() {
    // Play belongs to the introduction; RevealPlayButton brings it back.
    playBtn->Hidden();
    // The descent locks this button, and it would still be locked if the page was hidden before
    // the end.
    closeBtn->SetInteractable(true);
    streakTxt->SetText(std::to_string(WinStreakHelper::GetWinStreakLength()));
    characterHolderTrs->At(kClimberX, StepY(Step()));
    UpdateElement();
    if (!WinStreakHelper::GetIsShowIntroWinstreak()) {
        // The introduction moves the rail and the scroll itself, so the usual update below is
        // skipped.
        StartRoutine(Introduce());
        return;
    }
    UpdateProgressBar(true);
    // Taking the flag clears it, so the next plain showing doesn't present the same reward again.
    if (std::exchange(isReciveReward, false)) StartRoutine(PresentReward());
}

void WinStreakPanel::OnDisable() {
    for (Object* animated : {&playBtn->object, &progressImg->object, &scrollRect->object})
        KillTweens(animated);
    UICanvasPopup::OnDisable();
}

Routine WinStreakPanel::Introduce() {
    closeBtn->SetInteractable(false);
    // Marked at the start, so an introduction cut short isn't repeated.
    WinStreakHelper::SetIsShowIntroWinstreak();
    progressImg->SetFillAmount(0);
    scrollRect->SetValue(1);
    currentElements.back()->AniChess();
    co_await UnscaledSeconds(1);
    // Without this flag the next call would only refresh the steps and never run the callback,
    // leaving Play hidden.
    isResetWinstreak = true;
    AnimationResetWinstreak([this] { RevealPlayButton(); });
}

Routine WinStreakPanel::PresentReward() {
    const int streak = WinStreakHelper::GetWinStreakLength();
    const InfoPackage* pack = PlayerDataManager::dataWinStreakReward().TryGetStreakReaward(streak);
    if (!pack) co_return;
    // The chest is already paid, but stays shut on the ladder until the player has opened it.
    currentElements[streak - 1]->UpdateElement(streak, streak - 1);
    currentElements[streak - 1]->AniChess();
    co_await UnscaledSeconds(1);
    // UpdateProgressBar has cleared isResetWinstreak by now, so the callback only refreshes the
    // steps, and the saved claimed mark turns the chest to its open picture.
    Screens().OpenPopupOpenChestWinstreal(*pack, [this] { AnimationResetWinstreak(); });
}

void WinStreakPanel::UpdateProgressBar(bool isAni) {
    // Ends a reset: the last stage of the descent comes through here, as does a normal showing.
    isResetWinstreak = false;
    const float fill = static_cast<float>(Step()) / static_cast<float>(currentElements.size());
    if (isAni) {
        TweenFill(*progressImg, fill, 1).Unscaled();
    } else {
        progressImg->SetFillAmount(fill);
    }
    // Streak 0 has no element of its own, so the first step is shown instead.
    MiscHelper::ScrollTo(*scrollRect, currentElements[std::max(Step() - 1, 0)]->rect, -1);
}

void WinStreakPanel::UpdateElement() {
    // Read once for the whole ladder, as each getter goes back to the saved record.
    const int streak = WinStreakHelper::GetWinStreakLength();
    const int claimed = WinStreakHelper::GetMaxStreakClaimed();
    for (WinStreakElement* element : currentElements) element->UpdateElement(streak, claimed);
}

void WinStreakPanel::AnimationResetWinstreak(std::function<void()> onAniDone) {
    if (!isResetWinstreak) return UpdateElement();

    closeBtn->SetInteractable(false);
    Screens().UiMainLobby->WinStreakBtn()->Init();
    const float firstStep = scrollRect->ValueShowing(currentElements.front()->rect);
    TweenScroll(*scrollRect, firstStep, kDescentSeconds).SetEase(Ease::OutSine).Unscaled();
    // This tween also times the descent. In the introduction the bar is already at 0, yet the
    // completion still has to come after the same three seconds as the scroll.
    TweenFill(*progressImg, 0, kDescentSeconds)
        .SetEase(Ease::InSine)
        .Unscaled()
        .OnComplete([this, onAniDone] {
            // Puts the rail back at the real streak, which need not be 0, and clears
            // isResetWinstreak.
            UpdateProgressBar(false);
            UpdateElement();
            closeBtn->SetInteractable(true);
            if (onAniDone) onAniDone();
        });
}

void WinStreakPanel::RevealPlayButton() {
    // Scaled to nothing before it is activated, so it doesn't flash at full size.
    Object& button = playBtn->Scaled(0).object;
    button.SetActive(true);
    TweenScale(button, 1, 0.3f).SetEase(Ease::OutCirc).Unscaled().OnComplete([&button] {
        StartBeckoning(button);
    });
}

void WinStreakPanel::PlayButton() {
    PlayFromPopup(*this);
}

void WinStreakPanel::CloseButton() {
    SoundManager::Instance()->PlaySoundButton();
    Screens().UiMainLobby->ResetPositionScroll();
    Show(false, true);
}

} // namespace game
