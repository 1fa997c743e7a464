/*
 * Records a won calendar day and pays its fixed gold. Init runs when the screen is filled and
 * marks the day noted by the calendar page, while the gold waits for the claim button.
 */
#include "progression/calendar/ui_win_daily_challenge.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "core/wallet/profile.h"
#include "progression/calendar/daily_challenge_helper.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {

UIWinDailyChallenge::UIWinDailyChallenge()
    : ChallengeWinScreen("DAILY CHALLENGE", palette::kWarning, "features/calendar", "Day complete!") {
    AddChild<Image>(prizeWell, "glow", "fx/glow").At(-160, 0).Sized(380, 380);
    AddChild<Image>(prizeWell, "pile", "gifts/gold_3").At(-160, 4).Sized(230, 230);
    // Rich text is needed for the `<sprite=0>` tag that Init puts after the amount.
    txtCoin = AddCaption(prizeWell, "txtCoin", "", 104).SetRich().At(140, 0);
}

void UIWinDailyChallenge::Init() {
    DailyChallengeHelper::CompleteDayBeingPlayed();
    txtTime->SetText(fmt::format("{} seconds", Statistic::GetField(Statistic::Time)));
    txtCoin->SetText(fmt::format("{} <sprite=0>", Constants::GOLD_WIN_DAILY));
    Celebrate();
}

void UIWinDailyChallenge::OnClickBtnClaim() {
    Profile::AddGold(Constants::GOLD_WIN_DAILY, Constants::Daily_Challenge);
    SoundManager::Instance()->PlaySoundButton();
    ReturnToCampaign();
    // The calendar opens only when a level has finished loading after the return to the campaign.
    // AddOnce keeps later loads from opening it again.
    EventBroker::Instance()->OnFinishLoadLevel.AddOnce(this, [] { Screens().OpenUIDailyChallenge(); });
}

} // namespace game
