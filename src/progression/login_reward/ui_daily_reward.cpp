/*
 * Shows the seven days and lets the player claim the waiting pack, or take it again for a video.
 * Init and UpdateStateReward read the saved state; CheckShowButton turns it into buttons and a
 * countdown, and StateOfCell into the look of a cell. A claim grants the pack, changes the saved
 * state and then refreshes, in that order. OnUpdate rebuilds the screen when the next pack opens.
 */
#include "progression/login_reward/ui_daily_reward.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_uti.h"
#include "core/util/helper.h"
#include "progression/rewards/data_chest.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "screens/widgets/show_time.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/notifications/notification_helper.h"

namespace game {
namespace {

using Saved = login::PlayerDataManager;
using CellState = UIDailyRewardItem::State;

constexpr int kDays = DailyRewardContent::kDays;

DateTime NextPackTime() {
    return MorrelHelper::ParseUnixTimestampNormal(Saved::GetDailyRewardData().NextDay);
}

} // namespace

UIDailyReward::UIDailyReward() {
    constexpr Vec2 kPitch{292, 322};
    Panel& board = BuildPopup("7 DAYS OF GIFTS", {980, 1460});
    board.At(0, -60).ribbon.SetTone(palette::kPremium);
    for (int i = 0; i < kDays; ++i) {
        const bool isLast = i == kDays - 1;
        const int row = i / 3;
        // Days 1 to 6 fill two rows of three. Day 7 has i = 6, so it falls in row 2 and is put in
        // the middle column, at x = 0 and y = 430 - 644 + 7 = -207.
        const int column = isLast ? 1 : i % 3;
        listDailyRewardItems.emplace_back(
            AddChild<UIDailyRewardItem>(board, fmt::format("day{}", i + 1), isLast)
                .At(kPitch.x * (column - 1), 430 - kPitch.y * row + (isLast ? 7 : 0)));
    }
    showTimeDaily =
        object.Add<ShowTime>(AddCaption(board, "showTimeDaily", "", 44, palette::kSoftInk).At(0, -420));

    groupButton = AddChild(board, "groupButton").object;
    buttonFree = AddChild<SlabButton>(groupButton, "buttonFree", "Claim").At(0, -530).Sized(520, 150);
    buttonX2 = AddVideoButton(groupButton, "buttonX2", "Claim x2").At(0, -570);
    for (Button* button : {buttonFree, buttonX2}) button->object.Add<Pulse>(0.18f, 1.2f);
    seeYou = AddChild(board, "seeYou").At(0, -580).object;
    AddChild<Image>(seeYou, "robot", "characters/robot_happy").At(-250, 0).Sized(200, 220);
    AddCaption(seeYou, "txtSeeYou", "See you tomorrow!", 52).At(110, 0);
    backButton = buttonBack = board.AddCloseButton("buttonBack");
}

void UIDailyReward::OnCreate() {
    buttonFree->onClick.Add(this, &UIDailyReward::OnClickButtonFree);
    buttonX2->onClick.Add(this, &UIDailyReward::OnClickButtonX2);
    buttonBack->onClick.Add(this, [this] { OnBackPressed(); });
}

void UIDailyReward::OnUpdate() {
    // nextPackAt is empty while a pack waits, so the cells are not rebuilt every frame. At the
    // opening time Init finds the pack available and empties it again.
    if (nextPackAt && Clock::UtcNow() >= *nextPackAt) Init();
}

void UIDailyReward::OnBackPressed(std::function<void()>) {
    UICanvasPopup::OnBackPressed();
    SoundManager::Instance()->PlaySoundButton();
}

void UIDailyReward::Init() {
    const DailyRewardState state =
        Saved::IsFirstDayDailyReward() ? DailyRewardState::Available : Saved::GetDailyRewardState();
    const bool isClaimed = state == DailyRewardState::Early || state == DailyRewardState::AvailableX2;
    // The bool counts as 1. Once day 3 is claimed the record says 4 and this gives 3; after day 7
    // the record says 1 and this gives 0, so all the cells are still to come.
    currentDayIndex = Saved::GetDailyRewardData().DayIndex - isClaimed;
    // Must follow currentDayIndex, which it uses, and precede the cells, since StateOfCell reads
    // the nextPackAt set here.
    CheckShowButton(state);
    for (int day = 1; day <= kDays; ++day) listDailyRewardItems[day - 1]->Init(day, StateOfCell(day));
}

CellState UIDailyReward::StateOfCell(int day) const {
    if (day != currentDayIndex) return day < currentDayIndex ? CellState::Claimed : CellState::ToCome;
    // An empty nextPackAt means that the current day is still unclaimed.
    if (!nextPackAt) return CellState::Today;
    return Saved::CanDouble(day) ? CellState::OfferedX2 : CellState::Claimed;
}

void UIDailyReward::UpdateStateReward() {
    const DailyRewardState state = Saved::GetDailyRewardState();
    // Midnight has passed, so the next claim is of another day's pack.
    if (state == DailyRewardState::Available) return Init();
    CheckShowButton(state);
    if (currentDayIndex >= 1)
        listDailyRewardItems[currentDayIndex - 1]->SetState(StateOfCell(currentDayIndex));
}

void UIDailyReward::CheckShowButton(DailyRewardState state) {
    const bool isFree = state == DailyRewardState::Available;
    const bool isDouble = state == DailyRewardState::AvailableX2;
    groupButton->SetActive(isFree || isDouble);
    buttonFree->object.SetActive(isFree);
    buttonX2->object.SetActive(isDouble);
    // Hidden while a pack can be claimed, but shown beside the x2 offer, which may be declined.
    buttonBack->object.SetActive(!isFree);
    seeYou->SetActive(!isFree && !isDouble);
    if (isFree) LogDebug("Daily reward: {}", Saved::DailyRewardContent().PackOf(currentDayIndex).name);

    nextPackAt = isFree ? std::nullopt : std::optional(NextPackTime());
    showTimeDaily->Init("Next Reward in: ", !isFree, nextPackAt);
}

void UIDailyReward::GrantPack(int day) {
    VibrationUti::Vibrate(60);
    const InfoPackage& pack = Saved::DailyRewardContent().PackOf(day);
    Screens().OpenPopupOpenChest(DataChest::ClaimChest(pack, Constants::Reward_7_Day), true);
}

void UIDailyReward::OnClickButtonFree() {
    GrantPack(currentDayIndex);
    Saved::SetReceiveDailyReward();
    // currentDayIndex normally stays on the claimed day here, so that its cell can change to the
    // x2 offer or the tick.
    UpdateStateReward();
    EventBroker::Instance()->OnClaimDailyLogin.Raise();
    // NextPackTime is in UTC, and the notification is given local time.
    NotificationHelper::SendNotificationMessage(Message::DAILY_REWARD, Clock::ToLocal(NextPackTime()));
}

void UIDailyReward::OnClickButtonX2() {
    // A video that runs past midnight doubles the day on which it began, and leaves the new day's offer.
    const auto payAgain = [this, day = currentDayIndex, date = Clock::UtcNow().Date()] {
        LogDebug("Daily reward x2: day {}", day);
        // Uses the captured day, because OnUpdate may have run Init during the video and moved
        // currentDayIndex.
        GrantPack(day);
        // Has to be saved before the refresh, or CanDouble could still allow the offer just used.
        Saved::UpdateLastX2Day(date);
        UpdateStateReward();
        EventBroker::Instance()->OnClaimDailyLogin.Raise();
    };
    PellinoAdManager::ShowAdsReward(this, payAgain, Helper::video_daily_reward);
}

} // namespace game
