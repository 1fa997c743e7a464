/*
 * One button folds a row of offers out and in. The constructor builds the tray and its buttons
 * once, hidden; a tap runs Toggle, which refreshes the offers, places the tray beside the button
 * and pops it in. An open tray closes through Init, the path that a tap on an offer and OnDisable
 * share.
 */
#include "services/offers/lobby_offers.h"

#include <algorithm>

#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "screens/kit/kit.h"
#include "services/offers/offer_buttons.h"

namespace game {
namespace {

constexpr float kTrayGap = 16;

// The order of the series decides what is on sale: with VIP_3 bought and VIP_7 not, VIP_7 shows.
// With all bought, `first` is the end iterator, which no button equals, so the whole series hides.
void ShowFirstUnbought(const std::vector<Ref<ButtonPack>>& series) {
    const auto first = std::ranges::find_if(
        series, [](const Ref<ButtonPack>& button) { return !PlayerDataManager::GetBuyPack(button->id); });
    for (auto button = series.begin(); button != series.end(); ++button)
        (*button)->object.SetActive(button == first);
}

} // namespace

LobbyOffers::LobbyOffers() {
    Sized(FeatureButton::kSize);
    AddChild<FeatureButton>(this, "btnOffers", "features/shop", "Offers")
        .onClick.Add(this, &LobbyOffers::Toggle);

    RowLayout& row = AddChild<RowLayout>(this, "tray", 10, Anchor::Center, Insets(14)).Hidden();
    tray = row.rect;
    row.Ignore(AddCard(row, "back", palette::kNeutral).Stretch().Blocking());
    // Returns the button in its own type, so the result still fits the typed members below.
    const auto foldsTray = [this](auto& button) -> auto& {
        button.onClick.Add(this, &LobbyOffers::Init);
        return button;
    };
    btnNoAds = foldsTray(AddChild<ButtonNoAds>(row, "btnNoAds"));
    btnLifeOffer = foldsTray(AddChild<ButtonLifeOffer>(row, "btnLifeOffer"));
    for (const IdPack pack : {IdPack::VIP_3, IdPack::VIP_7, IdPack::VIP_30}) {
        vipButtons.push_back(foldsTray(AddChild<ButtonPack>(row, "btnVip", pack)));
    }
    for (const IdPack pack : {IdPack::MEGA_BUNDLE, IdPack::SUPER_BUNDLE}) {
        bundleButtons.push_back(foldsTray(AddChild<ButtonPack>(row, "btnBundle", pack)));
    }
}

void LobbyOffers::Init() {
    tray->object.SetActive(false);
}

void LobbyOffers::Toggle() {
    SoundManager::Instance()->PlaySoundButton();
    if (tray->object.IsActive()) return Init();
    // Purchases may have changed since the last opening, so visibility is worked out before the
    // tray appears.
    btnNoAds->Init();
    btnLifeOffer->Init();
    ShowFirstUnbought(vipButtons);
    ShowFirstUnbought(bundleButtons);

    // The tray opens away from the nearer side. For a button 150 wide the offset is 150 + 16 = 166
    // on the left and -166 on the right; a centre at exactly 0 counts as right.
    const bool isOnTheLeft = rect.Center().x < 0;
    const float clearance = rect.Width() + kTrayGap;
    tray->Pin(isOnTheLeft ? Anchor::Left : Anchor::Right, {isOnTheLeft ? clearance : -clearance, 0});
    tray->object.SetActive(true);
    PopIn(tray->object);
}

} // namespace game
