/*
 * Builds a board with a picture, one fixed piece of advice and a close button, which is wired up
 * in OnCreate.
 */
#include "screens/popups/popup_hint.h"

#include "screens/kit/kit.h"

namespace game {

PopupHint::PopupHint() {
    Panel& board = BuildPopup("HINT", {860, 800});
    AddChild<Image>(board, "icon", "boosters/hint").At(0, 90).Sized(320, 320);
    AddBody(board, "txtHint", "Free the plate in front first, and always keep one hole spare.")
        .At(0, -200)
        .Wide(700);
    btnClose = board.AddCloseButton();
}

void PopupHint::OnCreate() {
    CloseOnClick(*btnClose);
}

} // namespace game
