/*
 * Plays a tip with a countdown in place of a full-screen ad and tells the caller whether it ran to
 * its end. `Play` stores the callback, restarts the count and freezes the game; `OnUpdate` then
 * advances the count until it calls `Finish`, which the close button can do earlier. Freezing
 * belongs to `Play` and thawing to `OnDisable`.
 */
#include "services/local/ad_card.h"

#include "core/sound/sound_manager.h"
#include "screens/kit/kit.h"
#include "services/local/tips.h"

namespace game {
namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 2;

} // namespace

AdCard::AdCard() {
    AddChild<Box>(this, "backdrop")
        .SetGradient(palette::kNeutral, palette::kNeutral.Darker(0.5f))
        .Stretch(-200)
        .Blocking();
    AddChild<Rays>(this, "rays", kWhite.WithAlpha(0.14f)).At(0, 120).Sized(2000, 2000);
    AddChild<Image>(this, "robot", "characters/robot_talking").At(0, 590).Sized(460, 460);

    Panel& board = AddChild<Panel>(this, "board", "Workshop tip", palette::kVideo).Sized(900, 860).At(0, -70);
    AddChild<Image>(board, "glow", "fx/glow")
        .Colored(palette::kGold.WithAlpha(0.5f))
        .At(0, 150)
        .Sized(500, 500);
    picture = AddChild<Image>(board, "picture").At(0, 150).Sized(320, 320);
    txtTipTitle = AddCaption(board, "txtTipTitle", "", 72).At(0, -90).Sized(740, 96);
    txtTip = AddBody(board, "txtTip", "", 52).At(0, -240).Sized(720, 180);

    txtCountdown = AddHeading(this, "txtCountdown", "", 60).At(0, -620).Sized(800, 84);
    progress = AddChild<ProgressBar>(this, "progress").At(0, -720).Sized(720, 52);
    btnClose =
        AddGlyphButton(this, "btnClose", "glyphs/close", palette::kWarning).Pin(Anchor::TopRight, {-40, -40});
    backButton = btnClose;
    btnClose->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        Finish(false);
    });
}

void AdCard::Play(bool pays, std::function<void(bool)> onClosed) {
    closed = std::move(onClosed);
    isRewarded = pays;
    elapsed = 0;
    const Tip& tip = NextTip();
    picture->SetSprite(tip.picture);
    txtTipTitle->SetText(tip.title);
    txtTip->SetText(tip.text);
    // A card that pays nothing offers no close button.
    btnClose->object.SetActive(pays);
    Time::SetFrozen(true);
    Show(true);
}

void AdCard::OnUpdate() {
    const float length = isRewarded ? kRewardedSeconds : kInterstitialSeconds;
    // `Play` has frozen the game's time, so the countdown has to run on unscaled time.
    elapsed += Time::UnscaledDelta();
    // Leaving here keeps the label from reaching 0. At 3.2 of 5 seconds the bar stands at 0.64 and
    // the label reads "Reward in 2", as 1.8 is rounded up.
    if (elapsed >= length) return Finish(true);
    progress->SetValue(elapsed / length);
    txtCountdown->SetText(
        fmt::format("{} in {}", isRewarded ? "Reward" : "Back", std::ceil(length - elapsed)));
}

void AdCard::Finish(bool completed) {
    Show(false);
    // The member is emptied before the call, so the callback may start another card without its
    // new callback being wiped.
    std::exchange(closed, {})(completed);
}

void AdCard::OnDisable() {
    // Tied to the disabling, so the game also moves again when the card is hidden by other means
    // than `Finish`.
    Time::SetFrozen(false);
}

} // namespace game
