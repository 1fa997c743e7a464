/*
 * Draws the lives counter, a heart with a text beside it, in one of three states: immortal, full,
 * or counting down to the next life. Init reads the state once, so the countdown moves on only
 * when Init is called again.
 */
#include "economy/lives/lives_badge.h"

#include "core/player/player_data_manager.h"
#include "economy/lives/lives_helper.h"
#include "screens/kit/kit.h"
#include "services/analytics/analytics.h"

namespace game {

LivesBadge::LivesBadge(float rightMargin) {
    Sized(290, 76);
    AddChild<Box>(this, "back", palette::kInk.WithAlpha(0.78f), Box::kRound).Stretch();
    // Both hearts get the same place and size, since Init shows one and hides the other.
    const auto addHeart = [this](std::string name, Sprite sprite) -> Object& {
        return AddChild<Image>(this, std::move(name), sprite)
            .PinCenter(Anchor::Left, {30, 0})
            .Sized(104, 104)
            .object;
    };
    heart = addHeart("heart", "icons/heart");
    immortal = addHeart("immortal", "icons/heart_infinite");
    txtLives = AddHeading(*heart, "txtLives", "", 46, OutlineOn(palette::kWarning)).At(0, 4).Sized(80, 70);
    // The heart is centred at 30 and is 104 wide, so it ends at 30 + 52 = 82, where the text's
    // area begins.
    txtTimes = AddCaption(this, "txtTimes", "", 42, kWhite).Stretch({82, 0, rightMargin, 0});
}

void LivesBadge::Init() {
    const bool isImmortal = PlayerDataManager::IsImmortalTime();
    const int lives = LivesHelper::Lives();
    const bool isFull = lives >= LivesHelper::MAX_LIVES();
    immortal->SetActive(isImmortal);
    heart->SetActive(!isImmortal);
    txtLives->SetText(std::to_string(lives));

    // Tested first, so immortality shows its countdown even when the lives are full.
    if (isImmortal) {
        const TimeSpan left = PlayerDataManager::GetEndTimeImortal() - Clock::Now();
        txtTimes->SetText(countdown::Clock(left));
    } else if (isFull) {
        txtTimes->SetText("FULL");
    } else {
        const TimeSpan left = LivesHelper::GetTimeToNextLives();
        txtTimes->SetText(countdown::MinutesSeconds(left));
    }
}

void LivesBadge::LogEventMoreLive() {
    Analytics::LogEventSelectContent("button_buy_live_top_iap");
}

} // namespace game
