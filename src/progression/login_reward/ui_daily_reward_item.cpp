/*
 * Draws one day's cell of the login reward. The constructor builds the pieces, with a wider form
 * and a chest for the last day; Init fills in the day's number and gifts, and SetState switches
 * marks and colours to suit where the day stands. InitState works on top of SetState and also
 * changes the title, the coating and the chest.
 */
#include "progression/login_reward/ui_daily_reward_item.h"

#include "progression/login_reward/login_data.h"
#include "screens/kit/kit.h"
#include "screens/settings/color_button.h"

namespace game {
namespace {

constexpr Color kTodayFace = Color::Hex(0xFFE27A);
constexpr Color kClaimedFace = Color::Hex(0xDDF1CC);

} // namespace

UIDailyRewardItem::UIDailyRewardItem(bool isLastDay) : isLastDay(isLastDay) {
    // The last cell spans the three columns of the grid: two pitches of 292 and one cell of 264
    // make 848.
    Sized(isLastDay ? Vec2(848, 270) : Vec2(264, 284));
    glowObject = AddChild<Box>(this, "glowObject", palette::kVideo, 56)
                     .SetSoftness(22)
                     .Stretch({-20, -20, -20, -28})
                     .object;
    bgItem = AddCard(this, "bgItem").Stretch();
    // For the other days decorObject stays empty, so later code has to test it.
    if (isLastDay) {
        decorObject =
            AddChild<Image>(this, "decorObject", "chests/gold_open").At(-290, -22).Sized(230, 230).object;
        AddChild<Image>(decorObject, "sparkle", "fx/sparkle").At(-96, 56).Sized(64, 64);
    }
    AddChild<Image>(this, "halo", "fx/glow")
        .At(isLastDay ? 115 : 0, -30)
        .Sized(250, 250)
        .Colored(palette::kGold.WithAlpha(isLastDay ? 0 : 0.5f));
    Prizes = AddChild<PrizeRow>(this, "Prizes", 176, isLastDay ? 10 : 0);
    Prizes->At(isLastDay ? 115 : 0, -32).Sized(isLastDay ? 560 : 244, 190);

    headerSlab =
        AddChild<Slab>(this, "header", palette::kNeutral, 28, 6).Pin(Anchor::Top).StretchX().Tall(64);
    textDay = AddHeading(headerSlab, "textDay", "", 40);
    coatingObject =
        AddChild<Box>(this, "coatingObject", palette::kInk.WithAlpha(0.35f), 32).Stretch().Hidden().object;
    check = AddChild<Image>(this, "check", "icons/check").At(0, -24).Sized(150, 150).object;
    tagBonus = AddChild<Image>(this, "tagBonus", "icons/x2")
                   .PinCenter(Anchor::TopRight, {-16, -16})
                   .Sized(116, 116)
                   .Turned(-12)
                   .object;
    colorSetup = object.Add<ColorButton>();
    colorSetup->disableColor = kWhite.WithAlpha(0.45f);
}

void UIDailyRewardItem::Init(int day, State state) {
    textDay->SetText(fmt::format("DAY {}", day));
    Prizes->SetGifts(login::PlayerDataManager::DailyRewardContent().PackOf(day).listRewardPack);
    // Init runs again on each rebuild. Without clearing, the list would keep its entries for the
    // previous prizes and grow each time.
    colorSetup->listImage.clear();
    for (ItemChallengePrize* prize : Prizes->cells) {
        colorSetup->listImage.emplace_back(prize->icon);
        colorSetup->listImage.emplace_back(prize->m_text);
    }
    // Comes after the list is filled, because SetState calls SetDisable on the object that holds
    // it.
    SetState(state);
}

void UIDailyRewardItem::Paint(Color face, Color header) {
    bgItem->SetColor(face);
    headerSlab->SetColor(header);
    // The outline is derived from the header's colour, so the two have to change together.
    SetHeadingOutline(*textDay, OutlineOn(header));
}

void UIDailyRewardItem::SetToNormalBackground() {
    isLastDay ? Paint(Color::Hex(0xE9D6FF), palette::kPremium) : Paint(kWhite, palette::kNeutral);
}

void UIDailyRewardItem::SetState(State state) {
    // These marks and the colours depend on the new state alone, so a cell can go straight from
    // one state to another, as when Today becomes Claimed.
    check->SetActive(state == State::Claimed);
    tagBonus->SetActive(state == State::OfferedX2);
    glowObject->SetActive(state == State::Today || state == State::OfferedX2);
    colorSetup->SetDisable(state == State::Claimed);
    switch (state) {
        case State::Claimed:
            return Paint(kClaimedFace, palette::kConfirm);
        case State::Today:
            return Paint(kTodayFace, palette::kVideo);
        case State::OfferedX2:
            return Paint(Color::Hex(0xFFD6DE), palette::kWarning);
        case State::ToCome:
            return SetToNormalBackground();
    }
}

void UIDailyRewardItem::InitState(State state) {
    LogDebug("Day state {}", static_cast<int>(state));
    const bool isToday = state == State::Today || state == State::OfferedX2;
    // The x2 offer is folded into Today, so its tag is hidden and it gets the colours of Today.
    SetState(isToday ? State::Today : state);
    // Stays until Init writes the day number again; SetState does not touch the title.
    if (isToday) textDay->SetText("Today");
    coatingObject->SetActive(state == State::Claimed);
    if (decorObject) decorObject->SetActive(state == State::ToCome);
}

} // namespace game
