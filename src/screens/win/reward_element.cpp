/*
 * Lays out a picture beside a caption and fills both from a gift, writing a gift of time in hours
 * and minutes and other gifts as a plain number.
 */
#include "screens/win/reward_element.h"

#include "progression/rewards/gift_look.h"
#include "progression/rewards/gift_table.h"
#include "screens/kit/kit.h"

namespace game {

RewardElement::RewardElement()
    : iconImg(AddChild<Image>(this, "iconImg").Pin(Anchor::Left).Sized(100, 100)),
      amountTxt(AddCaption(this, "amountTxt", "", 56).SetAlignment(Anchor::Left).Stretch({116, 0, 0, 0})) {
    Sized(340, 100);
}

void RewardElement::LoadRewardElement(TypeGift typeGift, int amount) {
    amountTxt.SetText(typeGift == TypeGift::TIME_IMMORTAL ? TextTime(amount) : fmt::format("+{}", amount));
    if (kPlainGifts.Has(typeGift)) iconImg.SetSprite(GiftIcon({typeGift, amount}));
}

std::string RewardElement::TextTime(float minutes) {
    if (minutes < 60) return fmt::format("+{}m", minutes);
    const int hours = static_cast<int>(minutes / 60);
    // For 90 minutes, hours is 1 and rest is 30, which gives "+1h30m"; 120 leaves no rest and
    // gives "+2h".
    const float rest = minutes - hours * 60;
    return rest == 0 ? fmt::format("+{}h", hours) : fmt::format("+{}h{}m", hours, rest);
}

} // namespace game
