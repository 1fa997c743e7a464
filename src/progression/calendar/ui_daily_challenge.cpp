/*
 * Runs the calendar page: it picks a day to play, offers the ways to pay for it and grants the
 * milestones that have been reached. Init must run before the page is used, since it sets `today`
 * and `currentDayId`, from which SelectedDate builds the date to play. Each play button ends in
 * OnPressPlay, which starts the stage and notes the date, so that the win screen can later mark
 * that day as won.
 */
#include "progression/calendar/ui_daily_challenge.h"

#include "core/config/constants.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "engine/ui/ui_tweens.h"
#include "progression/calendar/calendar.h"
#include "progression/calendar/calendar_data.h"
#include "progression/calendar/daily_challenge_helper.h"
#include "progression/calendar/item_daily_challenge_reward.h"
#include "progression/rewards/gift_grant.h"
#include "screens/kit/kit.h"
#include "screens/lobby/play_actions.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/notifications/notification_helper.h"

namespace game {
namespace {

constexpr const char* kCatchUpSource = "daily_challenge";

} // namespace

void UIDailyChallenge::OnCreate() {
    CloseOnClick(*btnExit);
    // Each of these buttons gets two handlers, this shared click sound and its own action below.
    for (SlabButton* button : {btnPlayToday, btnPlayCoin, btnPlayToken, btnPlayVideo})
        button->onClick.Add(this, [] { SoundManager::Instance()->PlaySoundButton(); });
    btnPlayToday->onClick.Add(this, &UIDailyChallenge::OnClickBtnPlayToday);
    btnPlayCoin->onClick.Add(this, &UIDailyChallenge::OnClickBtnPlayCoin);
    btnPlayToken->onClick.Add(this, &UIDailyChallenge::OnClickBtnPlayToken);
    btnPlayVideo->onClick.Add(this, &UIDailyChallenge::OnClickBtnPlayVideo);
}

void UIDailyChallenge::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    Screens().bgLoop->SetActive(isShown);
}

void UIDailyChallenge::Init() {
    // Set first, because InitRewards and SelectedDate read the stored date rather than the clock.
    // A page left open over midnight so keeps the month it was laid out for.
    today = Clock::Today();
    calendar->Init(today);
    objTut->SetActive(PlayerDataManager::IsFirstDailyChallenge());
    InitRewards();

    // Walks back from today to the latest day not yet won. On the 10th, with the 10th and 9th won
    // but not the 8th, it stops at 8, so currentDayId is 7 and the catch-up buttons show. With the
    // 10th unplayed it stops at once and offers today's free play. If every day back to the 1st is
    // won, it ends at 0 and currentDayId becomes -1.
    int day = today.Day();
    while (day >= 1 && DailyChallengeHelper::CheckCompleteDay(day)) --day;
    currentDayId = day - 1;
    if (day == 0) return DoneAllDayOfMonth();
    OnSelectDay(currentDayId, day != today.Day());
}

void UIDailyChallenge::OnSelectDay(int id, int isToday) {
    currentDayId = id;
    // Every day is told whether it is the chosen one, which also clears the previous choice.
    for (int i = 0; i < std::ssize(calendar->Days); ++i) calendar->Days[i]->SelectDay(i == id);
    ShowPlayButtons(isToday == 0, isToday != 0);
}

void UIDailyChallenge::DoneAllDayOfMonth() {
    for (DayButton* day : calendar->Days) day->SetAllDone();
    ShowPlayButtons(false, false);
}

// Today's button and the three catch-up buttons exclude each other in the calls made here. With
// both flags false nothing can be played, and the notice that all is done takes their place.
void UIDailyChallenge::ShowPlayButtons(bool forToday, bool forCatchUp) {
    btnPlayToday->object.SetActive(forToday);
    for (SlabButton* button : {btnPlayCoin, btnPlayToken, btnPlayVideo}) button->object.SetActive(forCatchUp);
    allDone->SetActive(!forToday && !forCatchUp);
    tokensHeld->SetText(std::to_string(Profile::GetToken()));
}

void UIDailyChallenge::InitRewards() {
    const std::vector<DataRewardLuckyWheel>& milestones = CalendarData::Get().ListDataRewrds;
    const int length = DateTime::DaysInMonth(today.Year(), today.Month());
    // The cast avoids integer division, and the clamp keeps a milestone on the bar in a short
    // month: 15 of 30 days gives 0.5, while 30 of 28 gives 1.
    const auto shareOfMonth = [length](int days) { return Clamp01(static_cast<float>(days) / length); };
    const int daysWon = DailyChallengeHelper::CountCompleteDay();
    txtDaysWon->SetText(fmt::format("{}/{}", daysWon, length));
    // A fill tween left from an earlier Init would otherwise compete with the new one.
    KillTweens(progressImg->fill.object);
    TweenFill(progressImg->fill, shareOfMonth(daysWon), 1);

    for (int i = 0; i < std::ssize(milestones); ++i) {
        // The card is filled before the grant below, so a skin won on this visit still appears as
        // the skin and not as its coins. `rewards` needs a card for each milestone.
        rewards[i]->At(progressImg->rect.Width() * shareOfMonth(milestones[i].IdType), 0).Init(milestones[i]);
        if (daysWon < milestones[i].IdType || DailyChallengeHelper::CheckReceiveReward(i)) continue;
        OnReceiveReward(milestones[i]);
        // The mark is what stops the next Init from granting the same milestone again. It is
        // stored by position in the list, so reordering the milestones would change which ones
        // count as received.
        DailyChallengeHelper::SetReceiveReward(i);
    }
}

void UIDailyChallenge::OnReceiveReward(const DataRewardLuckyWheel& dataReward) {
    constexpr const char* kSource = Constants::Daily_Challenge;
    const auto present = [](const RewardEndGame& reward) {
        Screens().OpenPopupRewardEndGame(reward, TypeDialogReward::LUCKY_WHEEL);
    };
    // Resolved before anything is unlocked: a skin that is owned by now arrives here as gold and
    // takes the first case.
    const DataElementGift gift = GiftOf(dataReward);
    switch (gift.type) {
        case TypeGift::GOLD:
            // Only a milestone that is gold by its own record gets this popup. Coins given in
            // place of an owned skin are added with just the sound.
            if (dataReward.Type == TypeGift::GOLD) Screens().OpenPopupRewardLucky(dataReward);
            Profile::AddGold(gift.amount, kSource);
            return SoundManager::Instance()->PlaySoundReward();
        case TypeGift::BOLT:
        case TypeGift::PANEL:
            // Shown first: the popup tells a new skin from one that is owned.
            present({.Type = *SkinSlotOf(dataReward), .Id = dataReward.IdType});
            return PlayerDataManager::SetUnlockSkin(*SkinSlotOf(dataReward), dataReward.IdType);
        case TypeGift::TOKEN:
            present({.Type = TypeEquipment::TOKEN, .NumberCoinReplace = gift.amount});
            Profile::AddToken(gift.amount, kSource);
            return SoundManager::Instance()->PlaySoundReward();
        case TypeGift::SEMI_TOKEN:
            present({.Type = TypeEquipment::SEMI_TOKEN, .NumberCoinReplace = gift.amount});
            Profile::AddSemiToken(gift.amount, kSource);
            return SoundManager::Instance()->PlaySoundReward();
        default:
            // GrantPlainGift reports whether it handled the kind, and a kind it refuses is logged
            // without a popup.
            if (!GrantPlainGift(gift, kSource)) return LogError("REWARD CHALLENGE NO SET");
            if (gift.type != TypeGift::TIME_IMMORTAL) Screens().OpenPopupRewardLucky(dataReward);
    }
}

void UIDailyChallenge::OnClickBtnPlayToday() {
    Analytics::LogEventSelectContent("button_play_daily_challenge");
    // Counted from midnight, so a play on the 10th sets the message for noon on the 12th.
    NotificationHelper::SendNotificationMessage(Message::DAILY_CHALLENGE, Clock::Today().AddDays(2.5));
    OnPressPlay(SelectedDate());
}

void UIDailyChallenge::OnClickBtnPlayCoin() {
    // Holding exactly the price is enough. The gold is taken before the stage starts.
    if (Profile::GetGold() < Constants::COIN_PLAY_DAILY_OVER)
        return Screens().OpenPopupNotEnoughGold(Constants::COIN_PLAY_DAILY_OVER);
    Profile::AddGold(-Constants::COIN_PLAY_DAILY_OVER, "over_daily_challenge");
    OnPressPlay(SelectedDate());
}

void UIDailyChallenge::OnClickBtnPlayToken() {
    if (Profile::GetToken() < 1) return Screens().OpenShopIap();
    Profile::AddToken(-1, kCatchUpSource);
    OnPressPlay(SelectedDate());
}

void UIDailyChallenge::OnClickBtnPlayVideo() {
    // The date is taken now, since midnight may change the selection while the video plays.
    PellinoAdManager::ShowAdsReward(
        this, [this, date = SelectedDate()] { OnPressPlay(date); }, kCatchUpSource);
}

DateTime UIDailyChallenge::SelectedDate() const {
    // Day ids count from 0 and dates from 1, so id 7 is the 8th. An id of -1 would give day 0, but
    // the play buttons are hidden in that state.
    return {today.Year(), today.Month(), currentDayId + 1};
}

void UIDailyChallenge::OnPressPlay(DateTime date) {
    // The stage depends on the day of the month alone, so a catch-up plays the same stage as that
    // day's own button would have.
    StartSideStage(CalendarData::Get().DailyStageData.GetStage(date.Day()), GameMode::Daily);
    DailyChallengeHelper::SetDayBeingPlayed(date);
    OnBackPressed();
}

} // namespace game
