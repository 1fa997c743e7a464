/*
 * Offers a gift for watching a video, at most once per calendar day, and marks its availability
 * with a badge elsewhere. The saved claim date is the single source of truth: IsAvailable reads
 * it, and the row, the countdown and the notification badge all follow from that. A press requests
 * a rewarded ad, whose callback opens the chest, saves today's date and switches the row from
 * button to countdown. When the countdown expires, Init switches it back.
 */
#include "services/shop/free_video_daily.h"

#include "core/save/saved_values.h"
#include "core/sound/sound_manager.h"
#include "progression/rewards/data_chest.h"
#include "progression/rewards/gift_table.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/shop/pack_cards.h"

namespace game {
namespace {

constexpr std::string_view kClaimKey = "shop_iap_video_reward_claim";
constexpr const char* kPlacement = "video_shop_iap";
constexpr Color kCardColor = Color::Hex(0x21B67D);

// Zero means that the gift can be claimed now; otherwise it is the time left until midnight. After
// a claim, at 21:30 it gives 2 hours 30 minutes.
TimeSpan TimeToNextGift() {
    return FreeVideoDaily::IsAvailable() ? TimeSpan() : Clock::Today().AddDays(1) - Clock::Now();
}

std::string FormatWait(TimeSpan left) {
    return "FREE IN\n" + countdown::Clock(left);
}

} // namespace

FreeVideoDaily::FreeVideoDaily()
    : pack(ReadRewardPack(Json::Load("tables/shop_free_gift.json"), {.maxGifts = 3})) {
    Sized(kShopRowWidth, 300);
    AddCard(this, "card", kCardColor).Stretch();
    AddChild<Image>(this, "glow", "fx/glow").PinCenter(Anchor::Left, {150, 0}).Sized(300, 300);
    AddChild<Image>(this, "picture", "chests/gift_red").PinCenter(Anchor::Left, {150, 0}).Sized(240, 240);
    AddHeading(this, "txtName", pack.name, 56, OutlineOn(kCardColor)).At(-30, 100).Sized(350, 76);
    AddGiftRow(AddWell(this, "well", palette::kPanel).At(-30, -38).Sized(350, 180), pack);

    btnReward = AddVideoButton(this, "btnReward", "Free").Pin(Anchor::Right, {-28, 0}).Sized(300, 120);
    btnReward->onClick.Add(this, &FreeVideoDaily::OnClickBtnReward);
    // A child of the button, so it disappears with it when Init deactivates the button.
    notice = AddChild<Badge>(btnReward, "notice");
    txtTime = AddHeading(this, "txtTime", "", 52, OutlineOn(kCardColor))
                  .Pin(Anchor::Right, {-28, 0})
                  .Sized(300, 160);
    // Expiry runs Init, which asks IsAvailable again, so the button returns at midnight while the
    // shop stays open.
    txtTime->Hidden()
        .object.Add<Countdown>(TimeToNextGift, FormatWait)
        .onExpired.Add(this, &FreeVideoDaily::Init);
}

bool FreeVideoDaily::IsAvailable() {
    const std::optional<DateTime> claimed = GetSavedPastDate(kClaimKey, Clock::Now());
    // Compares dates, not elapsed hours: a gift claimed at 23:50 is available again ten minutes
    // later.
    return !claimed || claimed->Date() < Clock::Today();
}

void FreeVideoDaily::Init() {
    const bool available = IsAvailable();
    btnReward->object.SetActive(available);
    txtTime->object.SetActive(!available);
}

void FreeVideoDaily::OnClickBtnReward() {
    SoundManager::Instance()->PlaySoundButton();
    // The press itself grants nothing and saves nothing. An ad that does not end in a reward
    // leaves the day's gift waiting.
    PellinoAdManager::ShowAdsReward(
        this, [this] { ClaimReward(1); }, kPlacement);
}

void FreeVideoDaily::ClaimReward(int) {
    Screens().OpenPopupOpenChest(DataChest::ClaimChest(pack, kPlacement), true);
    // Must come before Init, which reads this date back to decide between button and countdown.
    SetSavedDate(kClaimKey, Clock::Today());
    Init();
}

FreeVideoNotification::FreeVideoNotification() : imgNoti(AddChild<Badge>(this, "imgNoti")) {
    Stretch();
}

void FreeVideoNotification::OnEnable() {
    imgNoti.object.SetActive(FreeVideoDaily::IsAvailable());
}

void FreeVideoNotification::OnUpdate() {
    // Looks again every 60 frames, about once a second at 60 frames per second, because no event
    // reports a claim or the change of day. This spares reading the saved date in each frame.
    if (Time::Frame() % 60 == 0) OnEnable();
}

} // namespace game
