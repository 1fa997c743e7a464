/*
 * Presents the day's combo dash steps with their prizes and starts the next one. Show and the day
 * watch both lead to Init, which reads the saved progress into `progressIndex` and passes it to
 * the track, the prize well and the gift row. Play then starts the step held in that field, so
 * what is played is what the popup last displayed.
 */
#include "progression/combo_dash/popup_combo_dash.h"

#include "core/config/constants.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "progression/combo_dash/combo_dash_parts.h"
#include "progression/combo_dash/liveops_challenge_data.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/rewards/day_watch.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/shop/shop_iap.h"

namespace game {
namespace {

constexpr int kSteps = LiveopsChallengeHelper::kStepsPerDay;
constexpr const char* kSource = "play_combodash";

} // namespace

PopupComboDash::PopupComboDash() {
    constexpr float kPitch = 270;
    constexpr float kTrackY = 76;
    constexpr float kButtonY = -550;

    Panel& board = BuildPopup("COMBO DASH", kComboDashBoard);
    AddBackgroundButton();
    AddComboDashBanner(board, countdown::HoursMinutes);
    // The track is two pitches long, from the centre of the first nut to the centre of the third.
    // Together with the `id - 2` below, which puts the nuts at -270, 0 and 270, this layout fits
    // exactly three steps.
    track = AddChild<ProgressBar>(board, "track", palette::kConfirm).At(0, kTrackY).Sized(kPitch * 2, 44);
    for (int id = 1; id <= kSteps; ++id)
        milestones.emplace_back(
            AddChild<ComboDashMilestones>(board, "milestone", id).At(kPitch * (id - 2), kTrackY));
    prizeWell = AddChild<ComboDashPrizeWell>(board, "prizeWell").At(0, -260);
    // Placed inside the well's `prize` area, so the gifts vanish together with it when the trophy
    // appears. The well therefore has to be built first.
    gifts = AddChild<GiftRow<ComboDashGift>>(prizeWell->prize, "gifts", 216, 24, true).At(0, -12);

    btnPlay = AddChild<SlabButton>(board, "btnPlay", "Play").At(0, kButtonY).Sized(560, 150);
    btnPlay->object.Add<Pulse>();
    btnPlayVideo = AddVideoButton(board, "btnPlayVideo", "Play").At(-195, kButtonY).Wide(360);
    auto& forGold = AddChild<SlabButton>(board, "btnPlayGold", "", palette::kConfirm, "icons/gold");
    btnPlayGold =
        forGold.At(195, kButtonY).Wide(360).SetCaption(std::to_string(Constants::GOLD_PLAY_COMBO_DASH));
    txtGoldComboDash = forGold.caption;
    txtGoldComboDash->object.name = "txtGoldComboDash";
    txtSeeYou =
        AddCaption(board, "txtSeeYou", "See you tomorrow!", 54, palette::kSoftInk).At(0, kButtonY).object;
    btnClose = board.AddCloseButton();
    // Uses the UTC clock, the one that dates the saved progress, so a popup open at that midnight
    // can return to the first step.
    object.Add<DayWatch>(Clock::UtcNow, [this] { Init(); });
}

void PopupComboDash::OnCreate() {
    UICanvasPopup::OnCreate();
    CloseOnClick(*btnClose);
    btnPlay->onClick.Add(this, &PopupComboDash::OnClickBtnPlay);
    btnPlayVideo->onClick.Add(this, &PopupComboDash::OnClickBtnPlayVideo);
    btnPlayGold->onClick.Add(this, &PopupComboDash::OnClickBtnPlayGold);
}

void PopupComboDash::Show(bool isShown, bool hideMain) {
    UICanvasPopup::Show(isShown, hideMain);
    // Progress may have changed while the popup was closed. Hiding needs no refresh.
    if (isShown) Init();
}

void PopupComboDash::Init() {
    // Comes first, since SetProgress and the lines below use the field. The call also resets a
    // record left from another day.
    progressIndex = LiveopsChallengeHelper::GetChallengeProgressIndex();
    SetProgress();
    prizeWell->Init(progressIndex);
    // Once the day is done this passes an empty span, and the well hides the row's area as well.
    gifts->SetGifts(LiveopsChallengeData::Get().GiftsOf(progressIndex));
    btnPlay->object.SetActive(progressIndex < kSteps);
    txtSeeYou->SetActive(progressIndex >= kSteps);
    btnPlayGold->object.SetActive(false);
    btnPlayVideo->object.SetActive(false);
}

void PopupComboDash::SetProgress() {
    // Divides by 2 and not 3, because the track begins at the first nut: index 0 gives 0, index 1
    // gives 0.5 at the second nut, and index 2 gives 1 at the third.
    track->SetValue(static_cast<float>(progressIndex) / (kSteps - 1));
    // Milestones number steps from 1, so the current one is the count of wins plus 1.
    for (ComboDashMilestones* milestone : milestones) milestone->Init(progressIndex + 1);
}

void PopupComboDash::Play() {
    StartComboDashStep(progressIndex);
    OnBackPressed();
}

void PopupComboDash::OnClickBtnPlay() {
    Analytics::LogEventSelectContent("button_play_combodash");
    SoundManager::Instance()->PlaySoundStartPlay();
    Play();
    // The first play fixes the date from which the stages rotate. Later plays must leave it alone,
    // or the rotation would start over each time. The step just started had an offset of 0, as no
    // date was saved yet.
    if (LiveopsChallengeHelper::IsFirstChallenge()) LiveopsChallengeHelper::SetFirstChallenge(false);
}

void PopupComboDash::OnClickBtnPlayVideo() {
    Analytics::LogEventSelectContent("button_play_combodash_video");
    SoundManager::Instance()->PlaySoundStartPlay();
    PellinoAdManager::ShowAdsReward(
        this, [this] { Play(); }, kSource);
}

void PopupComboDash::OnClickBtnPlayGold() {
    if (Profile::GetGold() >= Constants::GOLD_PLAY_COMBO_DASH) {
        Analytics::LogEventSelectContent("button_play_combodash_gold");
        Profile::AddGold(-Constants::GOLD_PLAY_COMBO_DASH, kSource);
        SoundManager::Instance()->PlaySoundStartPlay();
        return Play();
    }
    OnBackPressed();
    Screens().ShopIap->ActionClose = [this] {
        Screens().ShopIap->ActionClose = nullptr; // Or it would come back after every visit to the shop.
        Show(true, true);
    };
    SoundManager::Instance()->PlaySoundButton();
    Screens().OpenShopIap();
    Screens().ShopIap->InitCurrencies(0);
}

} // namespace game
