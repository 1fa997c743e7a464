/*
 * Builds a board with two buttons, and on each opening lets CanStartLevel decide which of them is
 * active. ShowPrice sets the text apart from Show, so an amount stays on the board until the next
 * ShowPrice. Play starts the level and clears the lobby's screens before the popup closes, while
 * Shop closes the popup with a callback that opens the shop.
 */
#include "screens/popups/popup_not_enough_gold.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "screens/base/animation_ui_popup.h"
#include "screens/kit/kit.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"
#include "services/shop/shop_iap.h"

namespace game {
namespace {

constexpr std::string_view kWhereToEarn = "Every level you win pays gold.";

} // namespace

PopupNotEnoughGold::PopupNotEnoughGold() {
    Panel& board = BuildPopup("NOT ENOUGH GOLD", {880, 900});
    animationPopup->timePopup = 0.4f;
    AddChild<Image>(board, "icon", "gifts/gold_3").At(0, 150).Sized(340, 340);
    txtHint = AddBody(board, "txtHint", std::string(kWhereToEarn)).At(0, -100).Wide(720);
    // Both buttons are pinned to the same place, so they must not be active together.
    btnPlay = AddChild<SlabButton>(board, "btnPlay", "Play", palette::kConfirm, "glyphs/play")
                  .Pin(Anchor::Bottom, {0, 100});
    btnShop = AddChild<SlabButton>(board, "btnShop", "Shop", palette::kConfirm, "glyphs/plus")
                  .Pin(Anchor::Bottom, {0, 100});
    btnClose = board.AddCloseButton();
}

void PopupNotEnoughGold::OnCreate() {
    btnPlay->onClick.Add(this, &PopupNotEnoughGold::OnClickBtnPlay);
    btnShop->onClick.Add(this, &PopupNotEnoughGold::OnClickBtnShop);
    CloseOnClick(*btnClose);
}

namespace {

/// Only a level that waits under the lobby can be started.
bool CanStartLevel() {
    // A null game manager or level manager counts as no level to start, which leaves the player
    // with the shop button.
    const GameManager* game = GameManager::Instance();
    return game && game->CurrentGameState() == GameState::LOBBY && game->CurrentLevelManager();
}

} // namespace

void PopupNotEnoughGold::Show(bool isShown, bool isHideMain) {
    if (isShown) {
        btnPlay->object.SetActive(CanStartLevel());
        btnShop->object.SetActive(!CanStartLevel());
    }
    UICanvas::Show(isShown, isHideMain);
}

void PopupNotEnoughGold::ShowPrice(int price) {
    // With a price of 900 and 650 gold in the wallet, 250 is missing. At zero or below nothing is
    // missing, and the general advice stands alone.
    const int missing = price - Profile::GetGold();
    txtHint->SetText(missing > 0 ? fmt::format("You need {} more gold.\n{}", missing, kWhereToEarn)
                                 : std::string(kWhereToEarn));
}

void PopupNotEnoughGold::OnClickBtnShop() {
    SoundManager::Instance()->PlaySoundButton();
    OnBackPressed([] {
        Screens().OpenShopIap();
        Screens().ShopIap->Scrollbar->SetValue(ShopIAP::kGold);
    });
}

void PopupNotEnoughGold::OnClickBtnPlay() {
    GameManager& game = *GameManager::Instance();
    UiController& screens = Screens();
    SoundManager::Instance()->PlaySoundButton();
    // Asked again, because the state may have changed since Show chose the button. In that case
    // the click only closes the popup.
    if (CanStartLevel()) {
        game.StartCurrentLevel();
        // A screen that was never built comes back as null and is skipped.
        for (UICanvas* screen : {screens.ShopEvent.IfBuilt(), screens.UiProfile.IfBuilt(),
                                 screens.UILiveopsChallenge.IfBuilt(), screens.UIDailyChallenge.IfBuilt()}) {
            if (screen) screen->OnBackPressed();
        }
        screens.UiMainLobby->ShowAniHide();
    }
    OnBackPressed();
}

} // namespace game
