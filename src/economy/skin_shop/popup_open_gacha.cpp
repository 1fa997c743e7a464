/*
 * Plays the opening of a chest: a tap, a shake, then the prize and the claim button. Two groups of
 * widgets take turns, initGo with the chest and resultGo with the prize. Init writes the prize
 * into resultGo and resets the chest, a tap starts Open, and Open swaps the groups. The popup only
 * shows the reward and does not grant it.
 */
#include "economy/skin_shop/popup_open_gacha.h"

#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"
#include "core/rewards/reward_records.h"
#include "core/sound/sound_manager.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

/// Seconds that the chest shakes before it opens.
constexpr float kBreakAnimTime = 0.7f;

} // namespace

PopupOpenGacha::PopupOpenGacha() {
    // Nearly opaque, because the shop behind it already shows the prize.
    AddDimmer(this).SetColor(palette::kInk.WithAlpha(0.985f));
    AddChild<Rays>(this, "rays", palette::kPremium.Lighter(0.2f).WithAlpha(0.7f))
        .At(0, 100)
        .Sized(1200, 1200);

    btnTapChest = AddChild<Button>(this, "btnTapChest").Stretch();
    // The button's own object is the group, so hiding initGo also takes away the tap area.
    initGo = btnTapChest->object;
    chestIcon = AddChild<Image>(initGo, "chestIcon").At(0, 100).Sized(560, 560);
    txtTap = AddHeading(initGo, "txtTap", "Tap to open!", 76).At(0, -360);
    txtTap->object.Add<Pulse>();

    resultGo = AddChild(this, "resultGo").Stretch().object;
    txtResultTitle = AddChild<Ribbon>(resultGo, "ribbon", "", palette::kPremium).At(0, 560).Wide(860).title;
    txtResultTitle->object.name = "txtResultTitle";
    iconResult = AddChild<Image>(resultGo, "iconResult").At(0, 100).Sized(480, 480);
    txtResult = AddHeading(resultGo, "txtResult", "", 96).At(0, -290);
    backButton = btnClaim = AddChild<SlabButton>(resultGo, "btnClaim", "Claim").At(0, -540);
    AddChild<Confetti>(resultGo, "confetti");
}

void PopupOpenGacha::OnCreate() {
    btnTapChest->onClick.Add(this, &PopupOpenGacha::OnTapChest);
    btnClaim->onClick.Add(this, &PopupOpenGacha::OnClickBtnClaim);
}

// Undoes what an earlier Open left behind, so that the same popup can serve draw after draw.
void PopupOpenGacha::Init(const RewardEndGame& reward) {
    Describe(reward);
    btnTapChest->SetInteractable(true);
    for (Object* shown : {initGo.Get(), &txtTap->object}) shown->SetActive(true);
    // The text and the button are hidden apart from their group, because Open reveals them later
    // than the icon.
    for (Object* hidden : {resultGo.Get(), &txtResult->object, &btnClaim->object}) hidden->SetActive(false);
    // The shake lasts longer than the chest is shown, so one left over is finished before the
    // chest returns.
    CompleteTweens(chestIcon->object);
    chestIcon->SetSprite("chests/purple");
    Show(true, true);
}

void PopupOpenGacha::Describe(const RewardEndGame& reward) {
    const DataTexture& icons = PlayerDataManager::DataTexture();
    const auto show = [this](const std::string& icon, std::string text,
                             std::string title = "Congratulation!") {
        iconResult->SetSprite(icon);
        txtResult->SetText(std::move(text));
        txtResultTitle->SetText(std::move(title));
    };
    // Only the currencies use it; a skin is described by its Id.
    const std::string amount = fmt::format("+{}", reward.NumberCoinReplace);
    switch (reward.Type) {
        case TypeEquipment::BG:
            return show(icons.GetIconBG(reward.Id), "New Background");
        case TypeEquipment::BOLT:
            return show(icons.GetIconBolt(reward.Id), "New Screw");
        case TypeEquipment::PANEL:
            return show(icons.GetIconPanel(reward.Id), "New Panel");
        case TypeEquipment::COIN:
            return show(icons.IconCoin, amount, "Good luck next time!");
        case TypeEquipment::TOKEN:
            return show(icons.IconToken, amount);
        case TypeEquipment::SEMI_TOKEN:
            return show(icons.IconSemiToken, amount);
        // Any other type leaves the previous icon and texts in place.
        default:
            return;
    }
}

void PopupOpenGacha::OnTapChest() {
    SoundManager::Instance()->PlaySoundButton();
    // Disabled before the routine starts, since a second tap would run another Open alongside it.
    btnTapChest->SetInteractable(false);
    StartRoutine(Open());
}

void PopupOpenGacha::ShakeIcon() {
    // Lasts 0.7 * 1.5 = 1.05 seconds, past the 0.7 at which the picture changes, so the chest is
    // still shaking as it opens.
    ShakeScale(chestIcon->object, kBreakAnimTime * 1.5f, 0.5f, 10, 30).SetEase(Ease::InQuad).Unscaled();
}

// After the tap the prize appears at 0.9 seconds, its text at 1.1 and the claim button at 1.9. The
// waits are unscaled, so a stopped game clock does not hold them up.
Routine PopupOpenGacha::Open() {
    txtTap->object.SetActive(false);
    ShakeIcon();
    SoundManager::Instance()->PlayOpenChestSound();
    co_await UnscaledSeconds(kBreakAnimTime);
    chestIcon->SetSprite("chests/purple_open");
    co_await UnscaledSeconds(0.2f);
    initGo->SetActive(false);
    resultGo->SetActive(true);
    PopIn(iconResult->object);
    co_await UnscaledSeconds(0.2f);
    txtResult->object.SetActive(true);
    co_await UnscaledSeconds(0.8f);
    btnClaim->object.SetActive(true);
}

void PopupOpenGacha::OnClickBtnClaim() {
    SoundManager::Instance()->PlaySoundButton();
    OnBackPressed();
}

} // namespace game
