/*
 * Builds the wheel's page and runs a spin from its price to its prize. Both buttons lead to
 * StartRotateWheel, the gold one at once and the video one through the ad's callback. The slot is
 * drawn and saved before the wheel moves, so the animation only shows a result that is already
 * settled. When it ends, EndTurn takes the saved slot, pays it and calls Init to refresh the page.
 * While isTurning is set, no other spin can start and Init leaves the slots and the bar alone.
 */
#include "economy/lucky_wheel/lucky_wheel.h"

#include "core/config/constants.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/save/saved_values.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "core/util/notification_manager.h"
#include "core/wallet/profile.h"
#include "economy/lucky_wheel/data_lucky_wheel.h"
#include "economy/lucky_wheel/prize_popup.h"
#include "economy/lucky_wheel/wheel_views.h"
#include "progression/rewards/gift_grant.h"
#include "screens/kit/kit.h"
#include "screens/kit/page_parts.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/while_alive.h"

namespace game {
namespace {

// Init uses the table's slot numbers as indexes into the widgets built here, so the two counts
// must agree.
static_assert(LuckyWheel::NUMBER_PIECE_OF_WHEEL == DataLuckyWheel::kSlots);
// 360 / 8 gives 45 degrees for each slot.
constexpr float kSlotDegrees = 360.0f / LuckyWheel::NUMBER_PIECE_OF_WHEEL;
constexpr float kWidthBar = 767;
constexpr float kWobbleDegrees = 22;
constexpr float kWobbleSeconds = 0.08f;

} // namespace

LuckyWheel::LuckyWheel() {
    engine::Rect& body = BuildPage("LUCKY WHEEL", Color::Hex(0x8347D1));
    // There is no tab bar here.
    body.Stretch({0, kTopBarHeight + 130, 0, 0});
    AddWheel(body);
    AddMilestoneBar(body);
    backButton = btnBack = AddPageBackButton(this);

    auto& buttons = AddChild<RowLayout>(body, "buttons", 36).Pin(Anchor::Bottom, {0, 64});
    btnFreeSpin = AddChild<SlabButton>(buttons, "btnFreeSpin", std::to_string(COIN_WHEEL), palette::kConfirm,
                                       "icons/gold")
                      .Sized(430, 150);
    btnVideoSpin = AddVideoButton(buttons, "btnVideoSpin", "Free").Sized(430, 150);
}

void LuckyWheel::AddMilestoneBar(engine::Rect& body) {
    Box& shelf = AddWell(body, "milestones", palette::kInk.WithAlpha(0.35f)).Pin(Anchor::Top, {0, -20});
    shelf.Sized(1020, 290);
    AddChild<Image>(shelf, "wheelIcon", "features/wheel").At(-410, 56).Sized(130, 130);
    AddHeading(shelf, "txtSpins", "Spins", 36).At(-410, -34);
    imgBarProcessWatchVideo = AddChild<ProgressBar>(shelf, "imgBarProcessWatchVideo").At(30, -50);
    imgBarProcessWatchVideo->Sized(kWidthBar, 44);
    Pill& marker =
        AddChild<Pill>(imgBarProcessWatchVideo, "marker", "", Sprite(), palette::kWarning).Sized(92, 50);
    rectPointNumberWatchVideoSpin = marker.rect;
    txtNumberWatchVideo = marker.label;
    txtNumberWatchVideo->object.name = "txtNumberWatchVideo";
    // One widget for each milestone in the table, in the same order, because SetupFreeRewards
    // pairs them by index.
    for (size_t i = 0; i < PlayerDataManager::DataLuckyWheel().ListDataReceiveFrees.size(); ++i)
        listItemFreeSpin.emplace_back(
            AddChild<ItemFreeReward>(imgBarProcessWatchVideo, "milestone", kWidthBar));
}

void LuckyWheel::AddWheel(engine::Rect& body) {
    engine::Rect& frame = AddChild(body, "frame").At(0, -64);
    AddChild<Image>(frame, "rays", "fx/rays").Colored(kWhite.WithAlpha(0.4f)).Sized(1500, 1500);
    // The slots become children of this object and turn with it, while the rim, lights, hub and
    // pointer belong to the frame and stay still.
    wheel = AddChild<Image>(frame, "wheel", "lucky_wheel/disc").object;
    for (int slot = 0; slot < NUMBER_PIECE_OF_WHEEL; ++slot) {
        // A negative angle is clockwise: slot 0 stays at the top and slot 2 is turned by -90
        // degrees, to the right.
        listItemRewards.emplace_back(AddChild<RewardLuckyWheel>(wheel, fmt::format("slot{}", slot))
                                         .Turned(-kSlotDegrees * static_cast<float>(slot)));
    }
    AddChild<Image>(frame, "rim", "lucky_wheel/rim");
    luckyLed = AddChild<LuckyLED>(frame, "luckyLed", 424);
    AddChild<Image>(frame, "hub", "lucky_wheel/hub");
    cursor = AddChild<Image>(frame, "cursor", "lucky_wheel/pointer")
                 .rect.SetPivot({0.5f, 0.68f})
                 .At(0, 452)
                 .object;
}

void LuckyWheel::OnCreate() {
    btnFreeSpin->onClick.Add(this, &LuckyWheel::OnClickBtnFreeSpin);
    btnVideoSpin->onClick.Add(this, &LuckyWheel::OnClickBtnVideoSpin);
    btnBack->onClick.Add(this, [this] { OnBackPressed(); });
}

// The caller's wish to hide the main screen is ignored; the base class is given false whatever was
// asked.
void LuckyWheel::Show(bool isShown, bool) {
    UICanvas::Show(isShown, false);
    Screens().bgLoop->SetActive(isShown);
    if (isShown) Init();
}

void LuckyWheel::OnBackPressed(std::function<void()>) {
    UICanvas::OnBackPressed();
    Screens().UiMainLobby->Show(true, true);
    SoundManager::Instance()->PlaySoundButton();
}

void LuckyWheel::Init() {
    // The gold button needs at least COIN_WHEEL gold, and neither button works during a turn.
    SetupButtonSpin(!isTurning, !isTurning && Profile::GetGold() >= COIN_WHEEL);
    // A page reopened in mid-turn only gets its moving lights back. The rest is refreshed when
    // EndTurn calls Init with isTurning cleared.
    if (isTurning) return luckyLed->InitSpin();
    // The lights of a closed page would blink for the rest of the run.
    if (IsShow()) luckyLed->InitStatic();
    const std::vector<DataRewardLuckyWheel>& rewards = PlayerDataManager::DataLuckyWheel().ListDataRewrds;
    for (size_t slot = 0; slot < rewards.size(); ++slot) listItemRewards[slot]->Init(rewards[slot]);
    SetupFreeRewards();
}

void LuckyWheel::SetupButtonSpin(bool isVideoAllowed, bool isCoinAllowed) {
    btnVideoSpin->SetInteractable(isVideoAllowed);
    btnFreeSpin->SetInteractable(isCoinAllowed);
}

void LuckyWheel::SetupFreeRewards() {
    const std::vector<RewardEndGame>& milestones = PlayerDataManager::DataLuckyWheel().ListDataReceiveFrees;
    for (size_t i = 0; i < milestones.size(); ++i) listItemFreeSpin[i]->Init(milestones[i]);
    const int spins = PlayerDataManager::GetNumberWatchVideoSpin();
    // Held to 1, so that spins beyond the bar's range leave the marker at its right end. Half of
    // the range puts it at 767 * 0.5 = 383.5.
    const float fill = Clamp01(static_cast<float>(spins) / ItemFreeReward::kSpinsOnBar);
    txtNumberWatchVideo->SetText(std::to_string(spins));
    rectPointNumberWatchVideoSpin->PinCenter(Anchor::Left, {kWidthBar * fill, -62});
    imgBarProcessWatchVideo->SetValue(fill);
}

// The gold is not checked here: the method relies on SetupButtonSpin having enabled the button
// only when there was enough and no turn was running.
void LuckyWheel::OnClickBtnFreeSpin() {
    SoundManager::Instance()->PlaySoundButton();
    Profile::AddGold(-COIN_WHEEL, "spin_lucky_wheel");
    PlayerDataManager::SetFreeSpin(false);
    PlayerDataManager::SetTimeLoginSpinFreeWheel(Clock::Now());
    NotificationManager::Instance()->SendNotiLuckyWheel();
    StartRotateWheel(true);
}

void LuckyWheel::OnClickBtnVideoSpin() {
    SoundManager::Instance()->PlaySoundButton();
    PellinoAdManager::ShowAdsReward(WhileAlive(this, std::bind_front(&LuckyWheel::OnRewardVideo, this)),
                                    Helper::video_reward_lucky_wheel);
}

void LuckyWheel::OnRewardVideo(int reward) {
    if (reward > 0 || IsShow()) StartRotateWheel(false);
}

void LuckyWheel::StartRotateWheel(bool isCoinSpin) {
    // Tests and sets the flag in one step. A second start during a turn returns here, before it
    // could draw again and overwrite the slot that is still to be paid.
    if (std::exchange(isTurning, true)) return;
    SoundManager::Instance()->PlaySoundSpin();
    luckyLed->InitSpin();
    // This wobble has no end of its own; EndTurn kills it and sets the pointer straight.
    TweenLocalRotate(*cursor, {0, 0, kWobbleDegrees}, kWobbleSeconds)
        .SetLoops(kForever, LoopMode::BackAndForth);
    SetupButtonSpin(false, false);

    // The slots run clockwise, so slot i is under the pointer when the wheel stands i slots anticlockwise.
    const float from = kSlotDegrees * static_cast<float>(slotWheel);
    slotWheel = PlayerDataManager::DataLuckyWheel().GetIdLuckyWheelRatio();
    // Saved before the animation starts, so that a run which ends in mid-turn leaves the slot for
    // PayUnpaidSpin.
    SaveUnpaidSlot(slotWheel);
    // Whole turns do not change where the wheel stops. From slot 1 to slot 3 it goes from 45 to
    // 135 - 1800 = -1665 degrees, which looks the same as 135, and the next spin starts from 135
    // without a jump.
    const float to = kSlotDegrees * static_cast<float>(slotWheel) - 360 * NUMBER_ROTATE_AROUND;
    TweenValue(this, from, to, TIME_ROTATE, [this](float degrees) { wheel->SetLocalAngle(degrees); })
        .SetEase(Ease::InOutCubic)
        .OnComplete([this] { EndTurn(); });

    // Only a video spin uses up one of the day's videos, never below 0, and stamps the day. Spins
    // of both kinds count toward the milestones below.
    if (!isCoinSpin) {
        PlayerDataManager::SetNumberWatchDailyVideo(
            std::max(PlayerDataManager::GetNumberWatchDailyVideo() - 1, 0));
        SetSavedDate("FreeVideoSpinDay", Clock::Now());
    }
    PlayerDataManager::SetNumberWatchVideoSpin(PlayerDataManager::GetNumberWatchVideoSpin() + 1);
}

void LuckyWheel::EndTurn() {
    // Cleared before Init runs below, which would otherwise keep the buttons disabled and return
    // early.
    isTurning = false;
    KillTweens(cursor);
    cursor->SetLocalAngle(0);
    SoundManager::Instance()->PlaySoundReward();
    // Paid here even when a level or an arena round has started since the page was closed; the popups wait
    // for the lobby then.
    PayUnpaidSpin();
    // Comes after the payment, so that gold just won counts when the gold button is enabled.
    Init();
    const bool isInLobby = GameManager::Instance()->CurrentGameState() == GameState::LOBBY;
    if (isInLobby && Screens().UiMainLobby.IsActive()) Screens().UiMainLobby->Init();
}

// Taking the slot also removes it from the preferences, so calling this again pays nothing until
// another spin has saved one.
void LuckyWheel::PayUnpaidSpin() {
    if (const std::optional<int> slot = TakeUnpaidSlot())
        GrantReward(PlayerDataManager::DataLuckyWheel().ListDataRewrds[*slot]);
}

void LuckyWheel::GrantReward(const DataRewardLuckyWheel& reward) {
    constexpr const char* kTokenSource = "luck_wheel";
    if (const std::optional<TypeEquipment> kind = WheelSkinKind(reward.Type)) {
        // A skin that is already owned pays its replacement in gold, and no prize popup opens.
        if (PlayerDataManager::GetUnlockSkin(*kind, reward.IdType))
            return Profile::AddGold(reward.NumberCoinReplace, Constants::Lucky_Wheel);
        // Must come before the unlocking, because the popup call looks up whether the skin is
        // still new.
        OpenPrizePopup(RewardEndGame{.Type = *kind, .Id = reward.IdType});
        return PlayerDataManager::SetUnlockSkin(*kind, reward.IdType);
    }
    if (reward.Type == TypeGift::TOKEN) {
        // The popup for skins also shows tokens; their amount travels in NumberCoinReplace. Semi
        // tokens below do the same.
        OpenPrizePopup(RewardEndGame{.Type = TypeEquipment::TOKEN, .NumberCoinReplace = reward.Amount});
        return Profile::AddToken(reward.Amount, kTokenSource);
    }
    if (reward.Type == TypeGift::SEMI_TOKEN) {
        OpenPrizePopup(RewardEndGame{.Type = TypeEquipment::SEMI_TOKEN, .NumberCoinReplace = reward.Amount});
        return Profile::AddSemiToken(reward.Amount, kTokenSource);
    }
    // The remaining gifts are paid here. If the type cannot be granted, the error is logged and no
    // popup announces a prize.
    if (!GrantPlainGift({reward.Type, reward.Amount}, Constants::Lucky_Wheel))
        return LogError("REWARD NOT SET");
    OpenPrizePopup(reward);
}

} // namespace game
