/*
 * Builds and updates the visible parts of the lucky wheel: the prizes on its slots, the lights on
 * its rim, the skins on the bar of spins and the lobby button that opens it. The constructors
 * create the widgets, and the Init methods fill them from the record passed in and the player's
 * saved state, so Init has to run again when that state changes. Prizes and bar skins read the
 * same record of unlocked skins: once ItemFreeReward::Init has granted one, a slot with that skin
 * shows gold from its next Init on.
 */
#include "economy/lucky_wheel/wheel_views.h"

#include <cmath>

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"
#include "core/sound/sound_manager.h"
#include "economy/lucky_wheel/data_lucky_wheel.h"
#include "economy/lucky_wheel/lucky_wheel.h"
#include "economy/lucky_wheel/prize_popup.h"
#include "engine/animation/ambient.h"
#include "screens/kit/kit.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

/// Empty for a gift that the wheel does not pay.
std::string IconOf(TypeGift gift) {
    const DataTexture& icons = PlayerDataManager::DataTexture();
    // A gift without a row here falls through to the empty string, which RewardLuckyWheel::Init
    // reports as an unknown prize. A new gift for the wheel therefore needs a row.
    const std::pair<TypeGift, const std::string&> table[] = {
        {TypeGift::GOLD, icons.IconCoinLuckyWheel},   {TypeGift::TOKEN, icons.IconToken},
        {TypeGift::SEMI_TOKEN, icons.IconSemiToken},  {TypeGift::BREAK_OFF_BROX, icons.IconBreakOff},
        {TypeGift::ADD_HOLE_BROX, icons.IconAddHole}, {TypeGift::ADD_BLOCK_BROX, icons.IconAddBlock},
        {TypeGift::TIME_IMMORTAL, icons.IconImmortal}};
    for (const auto& [type, icon] : table) {
        if (type == gift) return icon;
    }
    return {};
}

} // namespace

RewardLuckyWheel::RewardLuckyWheel() {
    iconReward = AddChild<Image>(this, "iconReward").At(0, 298).Sized(150, 150);
    txtNumberCoin = AddHeading(this, "txtNumberCoin", "", 46).At(0, 200).Wide(150);
}

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& reward) {
    const DataTexture& icons = PlayerDataManager::DataTexture();
    // Every successful path of Init ends here, so icon and label change together. The text is
    // tested before it is moved into the label, because its content is unspecified after the move.
    const auto show = [this](const std::string& icon, std::string text) {
        iconReward->SetSprite(icon);
        txtNumberCoin->object.SetActive(!text.empty());
        txtNumberCoin->SetText(std::move(text));
    };
    // Skins are settled inside this block and never reach IconOf, whose table has no rows for
    // them.
    if (const std::optional<TypeEquipment> kind = WheelSkinKind(reward.Type)) {
        if (!PlayerDataManager::GetUnlockSkin(*kind, reward.IdType))
            return show(icons.GetIconSkin(*kind, reward.IdType), "");
        return show(kind == TypeEquipment::BG ? icons.IconCoinLuckyWheel : icons.IconCoin,
                    fmt::format("+{}", reward.NumberCoinReplace));
    }
    const std::string icon = IconOf(reward.Type);
    // Leaves before anything is shown, so the slot keeps the icon and text it had.
    if (icon.empty()) return LogError("NO SET REWARD");
    show(icon, reward.Type == TypeGift::TIME_IMMORTAL ? TextTime(static_cast<float>(reward.Amount))
                                                      : fmt::format("+{}", reward.Amount));
}

// Below an hour a fraction survives: 0.5 gives "+0.5m". From 60 on it is cut off: 150.5 becomes
// 150, then 150 / 60 = 2 and 150 % 60 = 30 give "+2h30m".
std::string RewardLuckyWheel::TextTime(float minutes) {
    if (minutes < 60) return fmt::format("+{}m", minutes);
    const int whole = static_cast<int>(minutes);
    return whole % 60 == 0 ? fmt::format("+{}h", whole / 60) : fmt::format("+{}h{}m", whole / 60, whole % 60);
}

LuckyLED::LuckyLED(float radius) {
    constexpr int kLights = 16;
    for (int i = 0; i < kLights; ++i) {
        // The half step keeps the lights off the axes. With 16 lights they are 22.5 degrees apart
        // and start at 11.25, so the top of the rim falls midway between two of them, at 78.75 and
        // 101.25.
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / kLights;
        Box& bulb = AddChild<Box>(this, "bulb", Color::Hex(0xB8690A), Box::kRound).Sized(30, 30);
        bulb.At(radius * std::cos(angle), radius * std::sin(angle));
        Image& light = AddChild<Image>(bulb, "light", "fx/glow").Colored(Color::Hex(0xFFFBB8)).Sized(96, 96);
        AddChild<Box>(light, "core", kWhite, Box::kRound).Sized(26, 26);
        // The glow is what blinks. Its white core is a child and goes out with it, while the bulb
        // underneath stays visible as an unlit lamp.
        leds.emplace_back(light.object);
    }
}

void LuckyLED::InitStatic() {
    Blink(false, 0.6f);
}

void LuckyLED::InitSpin() {
    Blink(true, 0.15f);
}

void LuckyLED::Blink(bool isTogether, float timeBlink) {
    // Together, the left side is true for each light, so all are on in the first half and off in
    // the second. Otherwise it is true for odd indices only: light 1 is on in the first half,
    // light 0 in the second.
    const auto change = [this, isTogether](bool isFirstHalf) {
        for (size_t i = 0; i < leds.size(); ++i)
            leds[i]->SetActive((isTogether || i % 2 == 1) == isFirstHalf);
    };
    // The old sequence has to end before the new one replaces it, or both would switch the same
    // lights at different rates.
    sequence.Kill();
    sequence = Sequence(this)
                   .Call([change] { change(true); })
                   .Wait(timeBlink)
                   .Call([change] { change(false); })
                   .Wait(timeBlink)
                   .Unscaled();
    Ambient::Loop(sequence);
}

ItemFreeReward::ItemFreeReward(float widthBar) : WidthBar(widthBar) {
    imgBg = AddCard(this, "imgBg").SetRadius(30).At(0, 106).Sized(136, 130);
    skin = AddChild<Image>(imgBg, "skin").Sized(112, 112);
    tick = AddChild<Image>(imgBg, "tick", "icons/check").At(54, 48).Sized(64, 64).object;
    icon = AddChild<Image>(imgBg, "icon").At(-56, -46).Sized(56, 56);
    Box& stud = AddChild<Box>(this, "stud", kWhite, Box::kRound).At(0, -10).Sized(72, 72);
    AddChild<Box>(stud, "disc", palette::kNeutral, Box::kRound).Stretch(5);
    txtNumberSpin = AddCaption(stud, "txtNumberSpin", "", 36, kWhite);
}

// Calling this again does not pay twice: once the skin is unlocked, the first test skips the
// grant.
void ItemFreeReward::Init(const RewardEndGame& milestone) {
    bool isReached = PlayerDataManager::GetUnlockSkin(milestone.Type, milestone.Id);
    if (!isReached && PlayerDataManager::GetNumberWatchVideoSpin() >= milestone.NumberWin) {
        // The popup first: it takes a skin that is owned for a duplicate.
        OpenPrizePopup(RewardEndGame{.Type = milestone.Type, .Id = milestone.Id, .NumberCoinReplace = 1000});
        PlayerDataManager::SetUnlockSkin(milestone.Type, milestone.Id);
        // The flag was read before the grant, so it is updated for the tint and the tick below.
        isReached = true;
    }
    const DataTexture& icons = PlayerDataManager::DataTexture();
    txtNumberSpin->SetText(std::to_string(milestone.NumberWin));
    icon->SetSprite(icons.IconCoin);
    skin->SetSprite(icons.GetIconSkin(milestone.Type, milestone.Id));
    imgBg->SetColor(isReached ? palette::kConfirm.Lighter(0.5f) : palette::kPanel);
    tick->SetActive(isReached);
    // The offset is the milestone's share of the bar, measured from its left end. On a bar 800
    // wide, a milestone of 5 spins stands at 800 * 5 / 20 = 200.
    PinCenter(Anchor::Left, {WidthBar * static_cast<float>(milestone.NumberWin) / kSpinsOnBar, 10});
}

LuckWheelButton::LuckWheelButton() : Placed("features/wheel", "Spin") {
    onClick.Add(this, &LuckWheelButton::OnClickBtnSpin);
}

void LuckWheelButton::OnStart() {
    LuckyWheel::PayUnpaidSpin();
}

// Visibility is decided at the moment of the call, so the button appears only when this runs after
// the stage has reached the limit.
void LuckWheelButton::Init() {
    object.SetActive(StageData::DisplayStage() >= Constants::LEVEL_BACK_HOME());
}

// The lobby is told to leave before the wheel opens over it.
void LuckWheelButton::OnClickBtnSpin() {
    Analytics::LogEventSelectContent("button_open_lucky_spin");
    Screens().UiMainLobby->ShowAniHide();
    Screens().OpenLuckyWheel();
    SoundManager::Instance()->PlaySoundButton();
}

} // namespace game
