/*
 * Draws the banner strip along the bottom edge and replaces its tip on a timer, or sooner when
 * play moves between the puzzle and the arena.
 */
#include "services/local/tip_strip.h"

#include "screens/kit/kit.h"
#include "services/local/tips.h"

namespace game {
namespace {

constexpr float kSecondsPerTip = 45;

} // namespace

TipStrip::TipStrip() {
    Pin(Anchor::Bottom).StretchX().Tall(kHeight);
    // It reaches past its sides, so that it spans a wide window too.
    AddChild<Box>(this, "back", palette::kInk).Stretch({-2000, 0}).Blocking();
    picture = AddChild<Image>(this, "picture").Pin(Anchor::Left, {32, 0}).Sized(72, 72);
    txtTip = AddBody(this, "txtTip", "", 36, palette::kPanel).Stretch({124, 8, 32, 8});
    ShowNextTip();
    // The first tip is already up, so the timer waits a full period. Unscaled time keeps the tips
    // changing while the game is frozen.
    CallEvery(
        this, kSecondsPerTip, kSecondsPerTip, [this] { ShowNextTip(); }, TimeMode::Unscaled);
}

void TipStrip::OnLateUpdate() {
    if (IsArenaPlayed() != showsArenaTip) ShowNextTip();
}

void TipStrip::ShowNextTip() {
    const Tip& tip = NextTip();
    // Remembered for `OnLateUpdate`, which compares it with the current game in each frame.
    showsArenaTip = tip.forArena;
    picture->SetSprite(tip.picture);
    txtTip->SetText(tip.text);
}

} // namespace game
