/*
 * Builds the daily challenge page from a milestone bar with a trophy, the month's sheet and a row
 * of play buttons. The constructor creates the widgets and keeps references to them for the rest
 * of the class to fill and switch. In the bottom row the button for today, the three ways to catch
 * up and the closing message share the same space, so just one of these groups can be shown at a
 * time.
 */
#include "core/config/constants.h"
#include "progression/calendar/calendar.h"
#include "progression/calendar/calendar_data.h"
#include "progression/calendar/item_daily_challenge_reward.h"
#include "progression/calendar/ui_daily_challenge.h"
#include "progression/rewards/day_watch.h"
#include "screens/kit/kit.h"
#include "screens/kit/page_parts.h"
#include "screens/tutorial/tutorial_point.h"

namespace game {

UIDailyChallenge::UIDailyChallenge() {
    engine::Rect& body = BuildPage("DAILY CHALLENGE", Color::Hex(0x21A6B6));
    // Sibling index 1 moves the pattern to second place, behind the siblings that follow it.
    AddChild<Image>(this, "pattern", "calendar/honeycomb", ImageMode::Tiled)
        .Stretch()
        .object.SetSiblingIndex(1);
    btnExit = AddPageBackButton(this);
    btnExit->object.name = "btnExit";

    AddMilestoneBar(body);
    calendar = AddChild<Calendar>(body, "calendar").At(0, -34);
    AddPlayButtons(body);
    // Hands DayWatch the clock to read and the callback that refills the page.
    object.Add<DayWatch>(Clock::Now, [this] { Init(); });
}

void UIDailyChallenge::AddMilestoneBar(engine::Rect& body) {
    progressImg = AddChild<ProgressBar>(body, "progressImg").At(36, 458).Sized(800, 46);
    // One marker for each milestone, so rewards[i] belongs to ListDataRewrds[i]. They all start at
    // the left end of the bar, and their places along it are not set here.
    for (size_t i = 0; i < CalendarData::Get().ListDataRewrds.size(); ++i)
        rewards.emplace_back(
            AddChild<ItemDailyChallengeReward>(progressImg, "reward").PinCenter(Anchor::Left));

    Image& trophy = AddChild<Image>(body, "trophy", "icons/trophy").At(-446, 556).Sized(150, 150);
    txtDaysWon = AddChild<Pill>(trophy, "daysWon", "").At(0, -98).Sized(140, 56).label;
    txtDaysWon->object.name = "txtDaysWon";
}

void UIDailyChallenge::AddPlayButtons(engine::Rect& body) {
    constexpr Vec2 kCatchUpSize{310, 120};
    // Buttons 310 wide at this pitch leave gaps of 26, and the three together span 982.
    constexpr float kPitch = 336;
    engine::Rect& row = AddChild(body, "playButtons").At(0, -536);

    // Centred in the row, it reaches from -280 to 280 and so overlaps all three buttons for
    // catching up.
    btnPlayToday = AddChild<SlabButton>(row, "btnPlayToday", "Play today").Sized(560, 124);
    btnPlayCoin = AddChild<SlabButton>(row, "btnPlayCoin", std::to_string(Constants::COIN_PLAY_DAILY_OVER),
                                       palette::kConfirm, "icons/gold");
    btnPlayCoin->At(-kPitch, 0).Sized(kCatchUpSize).caption.object.name = "txtBtnPlayCoin";
    btnPlayToken =
        AddChild<SlabButton>(row, "btnPlayToken", "1", palette::kNeutral, "icons/token").Sized(kCatchUpSize);
    tokensHeld = AddChild<Badge>(btnPlayToken, "tokensHeld", "0", palette::kPremium);
    btnPlayVideo = AddVideoButton(row, "btnPlayVideo", "Play").At(kPitch, 0).Sized(kCatchUpSize);

    // As a child of btnPlayToday the hand vanishes with that button, whatever its own state.
    objTut = AddPointingHand(btnPlayToday, "objTut", 150).At(215, 30).Turned(24).object;
    objTut->Add<Pulse>(0.14f, 0.9f);
    allDone = AddChild<Pill>(row, "allDone", "All caught up! Come back tomorrow.", "icons/crown")
                  .Sized(900, 84)
                  .object;
}

} // namespace game
