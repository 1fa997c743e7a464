/*
 * Builds the challenge popup and starts the next combo dash step by one of several routes. Init
 * reads the saved step index and sets the progress bar, prizes, price and visible buttons from it,
 * so it has to run before the screen is used. Each click handler settles its own cost first, if
 * there is one, and then goes through Play, which starts the step and closes the screen.
 */
#include "progression/combo_dash/ui_liveops_challenge.h"

#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "progression/combo_dash/combo_dash_parts.h"
#include "progression/combo_dash/liveops_challenge_data.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/rewards/day_watch.h"
#include "progression/rewards/feature_screen_parts.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

constexpr int kGoldPerStep = 75;
constexpr const char* kSource = "rechallenge";

} // namespace

UILiveopsChallenge::UILiveopsChallenge() {
    Panel& board = BuildPopup("CHALLENGE", kComboDashBoard);
    AddComboDashBanner(board, countdown::Letters);
    uiChallengeProgress = AddChild<UIChallengeProgress>(board, "uiChallengeProgress").At(0, 80);
    prizeWell = AddChild<ComboDashPrizeWell>(board, "prizeWell").At(0, -260);
    prizes = AddChild<PrizeRow>(prizeWell->prize, "prizes", 216, 24, true).At(0, -12);

    auto& row = AddChild<RowLayout>(board, "buttons", 30).At(0, -550);
    btnPlay = AddChild<SlabButton>(row, "btnPlay", "Play");
    btnRechallenge = AddVideoButton(row, "btnRechallenge", "Play").Wide(350);
    btnRechallengeCoin =
        AddChild<SlabButton>(row, "btnRechallengeCoin", "", palette::kConfirm, "icons/gold").Wide(350);
    btnRechallengeCoin->caption.object.name = "txtRechallengeCoin";
    btnRechallengeToken =
        AddChild<SlabButton>(row, "btnRechallengeToken", "1", palette::kNeutral, "icons/token")
            .Wide(350)
            .Hidden();
    btnExit = board.AddCloseButton("btnExit");
    // DayWatch gets Init as its callback, so the step, price and buttons can be read afresh while
    // the screen stays open.
    object.Add<DayWatch>(Clock::UtcNow, [this] { Init(); });
}

void UILiveopsChallenge::OnCreate() {
    CloseOnClick(*btnExit);
    for (Button* button :
         std::initializer_list<Button*>{btnPlay, btnRechallenge, btnRechallengeCoin, btnRechallengeToken})
        button->onClick.Add(this, [] { SoundManager::Instance()->PlaySoundButton(); });
    btnPlay->onClick.Add(this, &UILiveopsChallenge::OnClickBtnPlay);
    btnRechallenge->onClick.Add(this, &UILiveopsChallenge::OnClickBtnRechallenge);
    btnRechallengeCoin->onClick.Add(this, &UILiveopsChallenge::OnClickBtnRechallengeCoin);
    btnRechallengeToken->onClick.Add(this, &UILiveopsChallenge::OnClickBtnRechallengeToken);
}

// The price rises by the same amount with each step: index 0 costs 75 gold, index 1 costs 150 and
// index 2 costs 225.
int UILiveopsChallenge::Price() const {
    return kGoldPerStep * (progressIndex + 1);
}

void UILiveopsChallenge::Init() {
    progressIndex = LiveopsChallengeHelper::GetChallengeProgressIndex();
    btnRechallengeCoin->SetCaption(std::to_string(Price()));
    uiChallengeProgress->Init(progressIndex);
    prizeWell->Init(progressIndex);
    prizes->SetGifts(LiveopsChallengeData::Get().GiftsOf(progressIndex));

    // A free first play shows only btnPlay. Once that is used up, index 0 offers the video and the
    // gold button, and later steps offer gold alone. When the index reaches kStepsPerDay, all
    // three are hidden.
    const bool hasStep = progressIndex < LiveopsChallengeHelper::kStepsPerDay;
    const bool isFree = LiveopsChallengeHelper::IsFirstChallenge();
    btnPlay->object.SetActive(hasStep && isFree);
    btnRechallenge->object.SetActive(progressIndex == 0 && !isFree);
    btnRechallengeCoin->object.SetActive(hasStep && !isFree);
}

void UILiveopsChallenge::Play() {
    // Uses the index from the last Init, the same one that the caption and the price were worked
    // out from.
    StartComboDashStep(progressIndex);
    OnBackPressed();
}

void UILiveopsChallenge::OnClickBtnPlay() {
    Play();
    // The free play is spent by starting the step, whether it is won or lost, so the next Init
    // shows the paid buttons.
    if (LiveopsChallengeHelper::IsFirstChallenge()) LiveopsChallengeHelper::SetFirstChallenge(false);
    Analytics::LogEventByName("challenge_join");
}

void UILiveopsChallenge::OnClickBtnRechallenge() {
    // The click itself starts nothing; Play runs only when the ad manager calls back.
    PellinoAdManager::ShowAdsReward(
        this, [this] { Play(); }, "challenge_again");
}

void UILiveopsChallenge::OnClickBtnRechallengeCoin() {
    // Too little gold leads to the popup and returns before anything is charged, with no step
    // started.
    if (Profile::GetGold() < Price()) return Screens().OpenPopupNotEnoughGold(Price());
    Profile::AddGold(-Price(), kSource);
    Play();
}

void UILiveopsChallenge::OnClickBtnRechallengeToken() {
    if (Profile::GetToken() < 1) return;
    Profile::AddToken(-1, kSource);
    Play();
}

} // namespace game
