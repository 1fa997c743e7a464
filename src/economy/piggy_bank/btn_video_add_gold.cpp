/*
 * Offers a video whose reward goes into the piggy bank, and keeps the date of the last one. A tap
 * asks for the ad, and the ad's callback runs OnRewardVideo, which stores the date, opens the earn
 * panel, pays the bank and then announces the change. Init reads the date and the reward back, and
 * UpdateSections picks which of the button's two faces is seen.
 */
#include "economy/piggy_bank/btn_video_add_gold.h"

#include "core/events/event_broker.h"
#include "core/save/saved_values.h"
#include "core/sound/sound_manager.h"
#include "economy/piggy_bank/piggy_data_controller.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {
namespace {

constexpr const char* kLastVideoKey = "AddGoldTime";

} // namespace

// The two largest units are kept, so seconds are dropped once there is an hour: 7325 gives 7325 /
// 3600 = 2 and 122 % 60 = 2, hence "2h 2m". A zero second unit stays, as in "1h 0m".
std::string PiggyTimeText(int64_t seconds) {
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 % 60;
    if (hours != 0) return fmt::format("{}h {}m", hours, minutes);
    if (minutes != 0) return fmt::format("{}m {}s", minutes, seconds % 60);
    return fmt::format("{}s", seconds);
}

BtnVideoAddGold::BtnVideoAddGold()
    : btnVideoAddGold(AddChild<SlabButton>(this, "btnVideoAddGold", "", palette::kVideo).Stretch()) {
    // This row and txtTime share the button's face, so only one of them may be active at a time.
    videoSection = AddChild<RowLayout>(btnVideoAddGold.face, "videoSection", 14).object;
    AddChild<Image>(videoSection, "glyph", "glyphs/video").Sized(80, 80);
    txtAddCoin = AddHeading(videoSection, "txtAddCoin", "", 60, OutlineOn(palette::kVideo));
    AddChild<Image>(videoSection, "ticket", "icons/token").Sized(72, 72);
    txtTime = AddHeading(btnVideoAddGold.face, "txtTime", "", 56);
    timeSection = txtTime->object;
    btnVideoAddGold.onClick.Add(this, &BtnVideoAddGold::OnClickBtnAddGold);
}

void BtnVideoAddGold::Init() {
    second = (Clock::Now() - GetTimeAddGold()).WholeSeconds();
    txtAddCoin->SetText(fmt::format("+{}", static_cast<int>(PiggyDataController::Data().coinVideoReward)));
    isWaiting = false;
    UpdateSections();
}

void BtnVideoAddGold::UpdateSections() {
    timeSection->SetActive(isWaiting);
    videoSection->SetActive(!isWaiting);
    btnVideoAddGold.SetInteractable(!isWaiting);
    SetTextTime();
}

void BtnVideoAddGold::SetTextTime() {
    // With HOUR_DURATION at 1 and 600 seconds gone, 3600 - 600 = 3000 gives "50m 0s".
    txtTime->SetText(PiggyTimeText(int64_t{RoundToInt(HOUR_DURATION * 3600)} - second));
}

void BtnVideoAddGold::OnClickBtnAddGold() {
    SoundManager::Instance()->PlaySoundButton();
    // The tap itself pays nothing; the payout waits for the callback.
    PellinoAdManager::ShowAdsReward(
        this, [this] { OnRewardVideo(); }, "reward_video_add_bank_coin");
}

void BtnVideoAddGold::OnRewardVideo() {
    const float reward = PiggyDataController::Data().coinVideoReward;
    // Stored before Init below, which works out `second` from this date.
    SetTimeAddGold(Clock::Now());
    // The panel starts from the amount before the reward.
    Screens().OpenUIPiggyEarn(static_cast<int>(reward));
    PiggyDataController::AddBankValue(reward);
    Init();
    // Comes last, because the listeners read the bank again and must find the reward in it.
    EventBroker::Instance()->EmitPlayerSaveToken();
}

DateTime BtnVideoAddGold::GetTimeAddGold() {
    // Without a usable saved date the last video counts as six hours old, longer than the default
    // wait of one hour.
    return GetSavedPastDate(kLastVideoKey, Clock::Now()).value_or(Clock::Now().AddHours(-6));
}

void BtnVideoAddGold::SetTimeAddGold(DateTime time) {
    SetSavedDate(kLastVideoKey, time);
}

} // namespace game
