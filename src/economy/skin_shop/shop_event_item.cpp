/*
 * Builds a skin's card once and lets Init choose which parts show, from what the player owns and
 * wears. The button handlers change the saved state and then raise OnEquip or OnUnequip. The card
 * does not redraw itself after that, so a listener has to call Init again.
 */
#include "economy/skin_shop/shop_event_item.h"

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "core/wallet/profile.h"
#include "puzzle/look/skin_data.h"
#include "screens/kit/kit.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {
namespace {

const std::string& SkinName(TypeEquipment kind, int id) {
    if (kind == TypeEquipment::BOLT) return ScrewData::Get().Datas.at(id).name;
    return (kind == TypeEquipment::BG ? BackgroundSkins() : PanelSkins()).at(id).name;
}

} // namespace

ShopEventItem::ShopEventItem(TypeEquipment kind, Vec2 size) : kind(kind) {
    constexpr float kButtonHeight = 80;
    constexpr float kMargin = 14;
    Sized(size);
    AddCard(this, "card").SetRadius(32).Stretch();
    // The last inset is 80 + 34 = 114, which clears the buttons: they stand 24 up and are 80 high,
    // so they end at 104.
    Rect& window = AddChild(this, "window").Stretch({kMargin, 54, kMargin, kButtonHeight + 34});
    AddChild<Box>(window, "back", Color::Hex(0xD5DAEE), 24).Stretch();
    unlockImg = AddChild<Box>(window, "unlockImg", Color::Hex(0xFFE9B0), 24).Stretch().object;
    icon = AddChild<Image>(window, "icon").Stretch(6);
    lockImg = AddChild<Image>(window, "lockImg", "icons/lock")
                  .PinCenter(Anchor::BottomRight, {-26, 30})
                  .Sized(60, 60)
                  .object;
    txtName = AddCaption(this, "txtName", "", 32).Pin(Anchor::Top, {0, -6}).Sized(size.x - 2 * kMargin, 48);

    selectImg = AddChild<Box>(this, "selectImg", palette::kConfirm, 36)
                    .SetStroke(9)
                    .Stretch({-4, -4, -4, -12})
                    .object;
    AddChild<Image>(selectImg, "check", "icons/check").PinCenter(Anchor::TopRight, {-40, -84}).Sized(68, 68);

    // All the buttons get the same place and size, so they would cover one another if Init left
    // two of them active.
    const auto addButton = [&](std::string name, std::string caption, Color color,
                               Sprite glyph) -> SlabButton& {
        return AddChild<SlabButton>(this, std::move(name), std::move(caption), color, glyph)
            .Pin(Anchor::Bottom, {0, 24})
            .Sized(size.x - 2 * kMargin, kButtonHeight);
    };
    btnCoin = addButton("btnCoin", "", palette::kConfirm, "icons/gold");
    btnCoin->caption.object.name = "txtCoin";
    btnVideo = addButton("btnVideo", "", palette::kVideo, "glyphs/video");
    btnVideo->caption.object.name = "txtVideo";
    btnUse = addButton("btnUse", "Use", palette::kNeutral, {});
    btnRemove = addButton("btnRemove", "Remove", palette::kWarning, {});
    txtInUse = AddCaption(this, "txtInUse", "In use", 38, palette::kConfirm)
                   .PinCenter(Anchor::Bottom, {0, 58})
                   .object;
}

void ShopEventItem::OnCreate() {
    btnVideo->onClick.Add(this, &ShopEventItem::OnClickBtnVideo);
    btnCoin->onClick.Add(this, &ShopEventItem::OnclickBtnCoin);
    btnUse->onClick.Add(this, &ShopEventItem::OnClickBtnEquip);
    btnRemove->onClick.Add(this, &ShopEventItem::OnClickBtnUnequip);
}

// Sets every changing part on each call, so it can run again after any change. The handlers charge
// and unlock by the copy kept in itemData. The conditions below leave exactly one thing at the
// foot of the card: a price, Use, Remove or the caption for a first skin in use.
void ShopEventItem::Init(const ItemEventData& data) {
    itemData = data;
    object.name = fmt::format("{}{}", EnumName(kind), data.Id);
    const bool isOwned = PlayerDataManager::GetUnlockSkin(kind, data.Id);
    // A skin that is set as worn but not owned counts as not worn, so its card still shows the
    // price.
    const bool isWorn = isOwned && PlayerDataManager::GetIdEquip(kind) == data.Id;
    icon->SetSprite(PlayerDataManager::DataTexture().GetIconSkin(kind, data.Id));
    txtName->SetText(SkinName(kind, data.Id));
    lockImg->SetActive(!isOwned);
    unlockImg->SetActive(isOwned);
    selectImg->SetActive(isWorn);

    btnUse->object.SetActive(isOwned && !isWorn);
    // Skin 0 is what taking a skin off falls back to, so it cannot be removed itself.
    btnRemove->object.SetActive(isWorn && data.Id != 0);
    txtInUse->SetActive(isWorn && data.Id == 0);
    btnCoin->object.SetActive(!isOwned && data.UnlockType == EventUnlockType::COIN);
    // Holds only until the next Init: at a price of 500, a player with 499 gold finds the button
    // disabled until the cards are filled again.
    btnCoin->SetCaption(std::to_string(data.goldPrice)).SetInteractable(Profile::GetGold() >= data.goldPrice);
    btnVideo->object.SetActive(!isOwned && data.UnlockType == EventUnlockType::VIDEO);
    btnVideo->SetCaption(fmt::format("{}/{}", data.VideosWatched(), data.videoPrice));
}

void ShopEventItem::UnlockEventItem() {
    PlayerDataManager::SetUnlockSkin(kind, itemData.Id);
}

void ShopEventItem::EquipEventItem() {
    Wear(itemData.Id);
}

// There is no bare state: taking a skin off means wearing skin 0.
void ShopEventItem::UnequipEventItem() {
    Wear(0);
}

// Saves before it emits, so that listeners who look up the worn skin find the new one. The callers
// raise OnEquip or OnUnequip after this, and the tab relies on that order to undo the scrolling
// that the emitted event causes.
void ShopEventItem::Wear(int id) {
    PlayerDataManager::SetIdEquipSkin(kind, id);
    EventBroker::Instance()->EmitPlayerEquipSkin();
    PunchScale(icon->object, Vec3(0.15f), 0.35f).Unscaled();
}

void ShopEventItem::OnWatchVideo() {
    // The count goes to the preferences and not into itemData, so the next line reads the new
    // number. At a price of 3, the first two videos stop there and the third unlocks the skin and
    // puts it on.
    itemData.CountVideo();
    if (itemData.VideosWatched() < itemData.videoPrice) return;
    UnlockEventItem();
    EquipEventItem();
}

void ShopEventItem::OnclickBtnCoin() {
    // The gold may have changed since Init set the button, so it is compared again before the
    // charge.
    if (Profile::GetGold() < itemData.goldPrice) return;
    Profile::AddGold(-itemData.goldPrice, "event_shop_item");
    UnlockEventItem();
    // Puts the skin on, raises OnEquip and plays the sound, which is why none of these is done
    // here.
    OnClickBtnEquip();
}

void ShopEventItem::OnClickBtnVideo() {
    const auto reward = [this] {
        OnWatchVideo();
        // Raised after every rewarded video, because the card must be filled again to show the new
        // count, such as 2/3.
        OnEquip.Raise();
    };
    PellinoAdManager::ShowAdsReward(this, reward, Helper::video_shop_skin);
    SoundManager::Instance()->PlaySoundButton();
}

void ShopEventItem::OnClickBtnEquip() {
    EquipEventItem();
    OnEquip.Raise();
    SoundManager::Instance()->PlaySoundButton();
}

void ShopEventItem::OnClickBtnUnequip() {
    UnequipEventItem();
    OnUnequip.Raise();
    SoundManager::Instance()->PlaySoundButton();
}

void BoltItem::Init(const ItemEventData& data) {
    ShopEventItem::Init(data);
    // White has to be set as well as black: the card is reused, and would otherwise stay black
    // after its screw is unlocked.
    icon->SetColor(PlayerDataManager::GetUnlockSkin(TypeEquipment::BOLT, data.Id) ? kWhite : kBlack);
}

// The base calls this virtually, so the Use button, a purchase and the last video all arrive here.
void BackgroundItem::EquipEventItem() {
    ShopEventItem::EquipEventItem();
    LogDebug("Eqiup");
}

} // namespace game
