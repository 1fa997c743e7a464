/*
 * Offers the flags in a scrolling grid and keeps the chosen one in `currentFlag`. The list gets
 * its buttons from `AddFlagButton` and has `fill` give each one a flag, so a button stands for
 * different flags over time. A click changes `currentFlag` and refills the cells, which is what
 * moves the tick.
 */
#include "economy/profile/popup_flag_selection.h"

#include "core/sound/sound_manager.h"
#include "economy/profile/flag_data.h"
#include "economy/profile/profile_helper.h"
#include "screens/kit/kit.h"
#include "screens/kit/recycled_list.h"

namespace game {

FlagButton::FlagButton() {
    Slab& card = AddCard(this, "card").SetRadius(26).Stretch();
    picture = AddChild<Image>(card, "picture").Pin(Anchor::Top, {0, -8}).Sized(160, 120);
    txtCountry = AddBody(card, "txtCountry", "", 27).SetWeight(FontWeight::ExtraBold).SetShrinkToFit(17);
    txtCountry->Pin(Anchor::Bottom, {0, 4}).Sized(192, 62);
    Box& frame = AddChild<Box>(card, "tick", palette::kConfirm, 30).SetStroke(9).Stretch(-4);
    AddChild<Image>(frame, "check", "icons/check").PinCenter(Anchor::TopRight, {-28, -28}).Sized(76, 76);
    // The check mark is a child of the frame, so switching this one object shows or hides both.
    tick = frame.object;
    ShrinkWhilePressed(*this, card.object);
}

void FlagButton::Init(int flag) {
    id = flag;
    picture->SetSprite(FlagData::Get().Of(id).picture);
    txtCountry->SetText(FlagData::Get().Of(id).name);
}

PopupFlagSelection::PopupFlagSelection() {
    Panel& board = BuildPopup("YOUR FLAG", {1000, 1480});
    backButton = btnClose = board.AddCloseButton();
    // Four cells of 204 and three gaps of 14 take 858 of the 900 that the well's side margins
    // leave.
    const RecycledList::Grid grid{.columns = 4, .cell = {204, 188}, .spacing = {14, 24}};
    const auto fill = [this](Object& cell, int flag) {
        FlagButton& button = *cell.Get<FlagButton>();
        button.Init(flag);
        // Set both on and off, or a reused cell would keep the tick of the flag it showed before.
        button.SetTick(flag == currentFlag);
    };
    Box& well = AddWell(board, "well").Stretch({50, 160, 50, 96});
    scrollRect = AddChild<RecycledList>(well, "scrollRect", grid,
                                        std::bind_front(&PopupFlagSelection::AddFlagButton, this), fill)
                     .Stretch({0, 6});
}

Rect& PopupFlagSelection::AddFlagButton(engine::Rect& parent) {
    FlagButton& button = AddChild<FlagButton>(parent, "flagButton");
    button.onClick.Add(this, [this, &button] {
        SoundManager::Instance()->PlaySoundButton();
        // The id is read at the click, not captured when the button is made, because `Init`
        // changes it.
        SelectFlag(button.id);
    });
    return button.rect;
}

void PopupFlagSelection::OnCreate() {
    btnClose->onClick.Add(this, &PopupFlagSelection::OnClickBtnClose);
}

void PopupFlagSelection::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    // Must come before the cells are filled, since `fill` compares each flag with it.
    currentFlag = ProfileHelper::GetPlayerCountry();
    InitFlags(0);
}

void PopupFlagSelection::InitFlags(int index) {
    scrollRect->SetCount(FlagData::Get().Count());
    scrollRect->ScrollToTop(index);
}

void PopupFlagSelection::SelectFlag(int flag) {
    currentFlag = flag;
    scrollRect->Refill();
}

void PopupFlagSelection::OnClickBtnClose() {
    SoundManager::Instance()->PlaySoundButton();
    OnBackPressed();
}

} // namespace game
