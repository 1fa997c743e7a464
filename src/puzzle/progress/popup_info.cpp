/*
 * Builds a board with a picture, a text and two buttons that close it, and ties the game's pause
 * to its visibility. Each showing pauses the game and each hiding resumes it, so calls to Show
 * should come in pairs.
 */
#include "puzzle/progress/popup_info.h"

#include "core/flow/game_manager.h"
#include "screens/kit/kit.h"

namespace game {

PopupInfo::PopupInfo(std::string title, Sprite picture, std::string text) {
    Panel& board = BuildPopup(std::move(title), {860, 960});
    btnExit = board.AddCloseButton("btnExit");
    AddChild<Image>(board, "picture", picture).At(0, 200).Sized(320, 320);
    AddBody(board, "txtInfo", std::move(text)).At(0, -80).Sized(720, 220);
    btnContinue = AddChild<SlabButton>(board, "btnContinue", "Continue").Pin(Anchor::Bottom, {0, 90});
}

void PopupInfo::OnCreate() {
    CloseOnClick(*btnContinue);
    CloseOnClick(*btnExit);
}

void PopupInfo::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) {
        GameManager::Instance()->Pause();
    } else {
        GameManager::Instance()->Resume();
    }
}

} // namespace game
