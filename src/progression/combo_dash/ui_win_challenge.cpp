/*
 * Shows the result of a won step and holds its prize until it is claimed. Init picks the prize by
 * the saved step index and then moves that index on, so it should run once per win.
 */
#include "progression/combo_dash/ui_win_challenge.h"

#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "progression/combo_dash/combo_dash_parts.h"
#include "progression/combo_dash/liveops_challenge_data.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/rewards/data_chest.h"
#include "services/analytics/analytics.h"

namespace game {

UIWinChallenge::UIWinChallenge()
    : ChallengeWinScreen("COMBO DASH", kComboDashColor, "features/combo_dash", "Step cleared!") {
    gifts = AddChild<GiftRow<ComboDashGift>>(prizeWell, "gifts", 200, 24, true).At(0, 6);
}

void UIWinChallenge::Init() {
    txtTime->SetText(fmt::format("You took {} seconds", Statistic::GetField(Statistic::Time)));
    const int step = LiveopsChallengeHelper::GetChallengeProgressIndex();
    const bool hasStep = step < LiveopsChallengeHelper::kStepsPerDay;
    // With the day's steps already done there is no entry to index, so the prize is an empty
    // package and the saved index stays put.
    prize = hasStep ? LiveopsChallengeData::Get().Prizes[step] : InfoPackage();
    gifts->SetGifts(prize.listRewardPack);
    if (hasStep) LiveopsChallengeHelper::SetChallengeProgressIndex(step + 1);
    Celebrate([] { SoundManager::Instance()->PlayCoinBlastSound(); });
}

void UIWinChallenge::ClaimReward() {
    // The exchange leaves an empty package behind, so a second call has nothing more to give.
    DataChest::ClaimChest(std::exchange(prize, {}), "streak_win");
}

void UIWinChallenge::OnClickBtnClaim() {
    ClaimReward();
    PlayerDataManager::SetLevelCompleteChallenge(StageData::DisplayStage());
    Analytics::LogEventByName("challenge_win");
    ReturnToCampaign();
}

} // namespace game
