/*
 * Plays the breaking of the pig as a short show with two states: initGo with the whole pig, and
 * resultGo with the broken one, the text and the Claim button. Init resets everything to the first
 * state and opens the screen, a tap starts Break, and Break swaps the states in time with the
 * hammer. The waits and the tweens started here run on unscaled time, so a changed time scale does
 * not pull them apart.
 */
#include "economy/piggy_bank/ui_break_piggy_bank.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/canvas_space.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

/// Seconds from the tap to the blow.
constexpr float kBreakAnimTime = 0.75f;
constexpr float kPigSize = 680;

} // namespace

UiBreakPiggyBank::UiBreakPiggyBank() {
    AddDimmer(this).SetColor(palette::kInk.WithAlpha(0.97f));
    AddChild<Rays>(this, "rays").At(0, 140).Sized(1200, 1200);

    // The pig answers a tap anywhere.
    btnTapPiggyBank = AddChild<Button>(this, "btnTapPiggyBank").Stretch();
    // The button's own object holds the pig, so hiding it removes the picture and the tap area in
    // one step.
    initGo = btnTapPiggyBank->object;
    pigIcon = AddChild<Image>(initGo, "pigIcon").At(0, 140).Sized(kPigSize, kPigSize);
    txtTap = AddHeading(initGo, "txtTap", "Tap to break!", 76).At(0, -380);
    txtTap->object.Add<Pulse>();

    resultGo = AddChild(this, "resultGo").Stretch().object;
    brokenPig = AddChild<Image>(resultGo, "brokenPig").At(0, 140).Sized(kPigSize, kPigSize);
    AddChild<Confetti>(resultGo, "confetti");
    txtResult = AddHeading(resultGo, "txtResult", "", 72).At(0, -350);
    backButton = btnClaim = AddChild<SlabButton>(resultGo, "btnClaim", "Claim").At(0, -600);

    hammer = AddChild<Image>(this, "hammer", "board/hammer").Sized(320, 400);
    // The pivot lies near the lower end of the handle, so the hammer swings about the hand and not
    // about its middle.
    hammer->rect.SetPivot({0.5f, 0.05f});
}

void UiBreakPiggyBank::OnCreate() {
    btnTapPiggyBank->onClick.Add(this, &UiBreakPiggyBank::OnTapPiggyBank);
    btnClaim->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundCollectItem();
        OnBackPressed();
    });
}

void UiBreakPiggyBank::Init(const std::string& pigSkin, float amount) {
    // A Break still waiting from an earlier show would otherwise switch to the result after this
    // reset.
    StopAllRoutines();
    // Brings a pig that is still being shaken back to its resting scale at once.
    CompleteTweens(pigIcon->object);
    pigIcon->SetSprite(pigSkin);
    brokenPig->SetSprite(pigSkin + "_broken");
    txtResult->SetText(fmt::format("SUCCESS!\nYou received {} tickets", RoundToInt(amount)));
    btnTapPiggyBank->SetInteractable(true);
    for (Object* shown : {initGo.Get(), &txtTap->object}) shown->SetActive(true);
    // The text and the button are hidden on their own as well as through resultGo, because Break
    // reveals them later, one by one.
    for (Object* hidden : {resultGo.Get(), &txtResult->object, &btnClaim->object, &hammer->object})
        hidden->SetActive(false);
    Show(true, true);
}

void UiBreakPiggyBank::OnTapPiggyBank() {
    // A second tap would start another Break beside the first.
    btnTapPiggyBank->SetInteractable(false);
    StartRoutine(Break());
}

// Counted from the tap, the pig breaks at 0.75 seconds, the text follows at 0.95 and Claim at
// 1.75.
Routine UiBreakPiggyBank::Break() {
    SoundManager::Instance()->PlayPigBreakSound();
    txtTap->object.SetActive(false);
    SwingHammer();
    co_await UnscaledSeconds(kBreakAnimTime);
    initGo->SetActive(false);
    resultGo->SetActive(true);
    PunchScale(brokenPig->object, Vec3(0.2f), 0.4f).Unscaled();
    SoundManager::Instance()->PlayCoinBlastSound();
    co_await UnscaledSeconds(0.2f);
    txtResult->object.SetActive(true);
    PopIn(txtResult->object);
    co_await UnscaledSeconds(0.8f);
    btnClaim->object.SetActive(true);
}

// The board's own hammer stands in the level, where this screen would hide it.
void UiBreakPiggyBank::SwingHammer() {
    constexpr float kBlow = 0.1f;
    // From the spot that is hit to the hand.
    constexpr Vec2 kGrip{310, -20};
    const Vec2 middle = pigIcon->rect.Center();
    // The blow follows the finger but stays within a quarter of the pig's size from its middle,
    // 170 pixels each way, so a tap in a corner of the screen still hits the pig.
    const Vec2 spot = glm::clamp(PointerOnCanvas(), middle - kPigSize / 4, middle + kPigSize / 4);
    Object& tool = hammer->object;
    // Stops an earlier swing, whose last step would hide the hammer during this one.
    KillTweens(this);
    tool.SetPosition({spot + kGrip, 0}).SetLocalAngle(20).SetActive(true);
    // The windup takes 0.75 - 0.1 = 0.65 seconds and the blow 0.1, so the hammer lands just as
    // Break swaps the pictures. It then rests briefly and leaves past the right edge, where it is
    // hidden.
    Sequence(this)
        .Append(TweenLocalRotate(tool, {0, 0, -30}, kBreakAnimTime - kBlow))
        .Append(TweenLocalRotate(tool, {0, 0, 70}, kBlow).SetEase(Ease::InQuad))
        .Wait(0.15f)
        .Append(TweenMoveX(tool, ViewBounds().max.x + 500, 0.3f))
        .Call([&tool] { tool.SetActive(false); })
        .Unscaled();
}

void UiBreakPiggyBank::ShakeIcon() {
    PunchScale(pigIcon->object, {0, -1, 0}, 2.4f, 10, 1).Unscaled();
}

} // namespace game
