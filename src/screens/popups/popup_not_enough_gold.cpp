#include "screens/popups/popup_not_enough_gold.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "screens/base/animation_ui_popup.h"
#include "screens/kit/kit.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"

namespace game {

PopupNotEnoughGold::PopupNotEnoughGold() {
    Panel& board = BuildPopup("NOT ENOUGH GOLD", {880, 900});
    animationPopup->timePopup = 0.4f;
    AddChild<Image>(board, "icon", "gifts/gold_3").At(0, 150).Sized(340, 340);
    AddBody(board, "txtHint", "Every level you win pays gold.").At(0, -100).Wide(720);
    btnPlay = AddChild<SlabButton>(board, "btnPlay", "Play", palette::kConfirm, "glyphs/play")
                  .Pin(Anchor::Bottom, {0, 100});
    btnClose = board.AddCloseButton();
}

void PopupNotEnoughGold::OnCreate() {
    btnPlay->onClick.Add(this, &PopupNotEnoughGold::OnClickBtnPlay);
    CloseOnClick(*btnClose);
}

void PopupNotEnoughGold::OnClickBtnPlay() {
    GameManager& game = *GameManager::Instance();
    UiController& screens = Screens();
    SoundManager::Instance()->PlaySoundButton();
    // Only a level that waits under the lobby can be started.
    if (game.CurrentGameState() == GameState::LOBBY && game.CurrentLevelManager()) {
        game.StartCurrentLevel();
        for (UICanvas* screen : {screens.ShopEvent.IfBuilt(), screens.UiProfile.IfBuilt(),
                                 screens.UILiveopsChallenge.IfBuilt(), screens.UIDailyChallenge.IfBuilt()}) {
            if (screen) screen->OnBackPressed();
        }
        screens.UiMainLobby->ShowAniHide();
    }
    OnBackPressed();
}

} // namespace game
