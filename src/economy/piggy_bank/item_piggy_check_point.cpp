/*
 * Draws a mark for the piggy bank's bar and colours it by whether its amount has been reached; the
 * caller compares the amounts and reports the result through ToggleReach.
 */
#include "economy/piggy_bank/item_piggy_check_point.h"

#include "screens/kit/kit.h"

namespace game {

ItemPiggyCheckPoint::ItemPiggyCheckPoint(bool isAboveBar) {
    Sized(150, 62);
    // A square turned by 45 degrees makes the arrow. It is added first, so the tag covers its
    // inner half and a tip remains on the side of the bar.
    pointer = AddChild<Box>(this, "pointer", kWhite, 5).At(0, isAboveBar ? -28 : 28).Sized(30, 30).Turned(45);
    imgBorder = AddChild<Box>(this, "imgBorder", kWhite, Box::kRound).Stretch();
    AddChild<Box>(this, "face", kWhite, Box::kRound).Stretch(7);
    AddChild<Image>(this, "ticket", "icons/token").At(-42, 0).Sized(44, 44);
    txtAmount = AddCaption(this, "txtAmount", "", 36).Stretch({56, 0, 14, 0});
}

void ItemPiggyCheckPoint::Init(float amount) {
    currentCheckPoint = amount;
    txtAmount->SetText(std::to_string(static_cast<int>(amount)));
}

void ItemPiggyCheckPoint::ToggleReach(bool isReached) {
    for (Box* part : {pointer, imgBorder}) part->SetColor(isReached ? palette::kConfirm : palette::kDisabled);
}

} // namespace game
