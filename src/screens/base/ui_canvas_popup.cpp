/*
 * Gives popups one slot, `currentPopupUI`, and lines up the rest in `waittingPopupUI`. Show takes
 * the slot when it is free and queues otherwise. The slot is given up in OnDisable and not in
 * Show(false), so it stays taken during a closing animation, and OnDisable then calls the next in
 * line. ForceOpen leaves slot and queue alone.
 */
#include "screens/base/ui_canvas_popup.h"

#include <algorithm>
#include <deque>

#include "core/sound/sound_manager.h"
#include "engine/scene/frame.h"
#include "engine/ui/button.h"

namespace game {
namespace {

Ref<UICanvas> currentPopupUI;

struct WaitingPopup {
    Ref<UICanvas> popup;
    bool belongsToLobby;
};

std::deque<WaitingPopup> waittingPopupUI;
bool isPlayerInLobby = false;

void ShowNextInLine(bool isHideMain) {
    // Away from the lobby, a queue of A from the lobby and B from a level shows B and leaves A in
    // first place.
    const auto mayShow = [](const WaitingPopup& entry) { return isPlayerInLobby || !entry.belongsToLobby; };
    // A popup may decline to show, and then the turn is the next one's.
    while (!currentPopupUI) {
        const auto next = std::ranges::find_if(waittingPopupUI, mayShow);
        if (next == waittingPopupUI.end()) return;
        // Copied out because the erase makes `next` invalid, and erased before Show, which may
        // itself change the queue.
        const Ref<UICanvas> popup = next->popup;
        waittingPopupUI.erase(next);
        // The reference is empty if the popup was destroyed while it waited.
        if (popup) popup->Show(true, isHideMain);
    }
}

} // namespace

UICanvas* UICanvasPopup::CurrentPopupUI() {
    return currentPopupUI;
}

bool UICanvasPopup::IsInLine() const {
    const auto isThis = [this](const WaitingPopup& entry) { return entry.popup.Get() == this; };
    return currentPopupUI.Get() == this || std::ranges::any_of(waittingPopupUI, isThis);
}

void UICanvasPopup::SetPlayerInLobby(bool isInLobby) {
    isPlayerInLobby = isInLobby;
    ShowNextInLine(true);
}

bool UICanvasPopup::IsPlayerInLobby() {
    return isPlayerInLobby;
}

void UICanvasPopup::AddBackgroundButton() {
    btnBG = AddChild<Button>(this, "btnBG").Stretch();
    btnBG->object.SetSiblingIndex(1); // Between the dimmer and the board.
}

void UICanvasPopup::OnCreate() {
    if (btnBG) btnBG->onClick.Add(this, &UICanvasPopup::OnClickBG);
}

void UICanvasPopup::OnClickBG() {
    SoundManager::Instance()->PlaySoundButton();
    OnBackPressed();
}

void UICanvasPopup::Show(bool isShown, bool hideMain) {
    isHideMain = hideMain;
    // Showing the holder during its close cancels the close; a holder that is not closing queues
    // for another turn.
    if (!isShown || (currentPopupUI == this && IsClosing())) return UICanvas::Show(isShown, false);
    if (currentPopupUI) {
        LogInfo("<color=cyan>Show UI: Queue</color>");
        waittingPopupUI.push_back({this, isPlayerInLobby});
        return;
    }
    // Taken first: opening may show another popup, which must wait, or close this one again.
    currentPopupUI = this;
    UICanvas::Show(true, false);
    LogInfo("<color=cyan>Show UI: Show</color>");
}

void UICanvasPopup::ForceOpen() {
    isForceOpen = true;
    UICanvas::Show(true, false);
}

void UICanvasPopup::OnDisable() {
    if (IsShuttingDown()) return;
    isForceOpen = false;
    if (isShow) Show(false, isHideMain); // It was deactivated from outside.
    // A popup that was forced open without the slot must not free it for others.
    if (currentPopupUI != this) return;

    // Emptied first, since ShowNextInLine does nothing while the slot is taken.
    currentPopupUI = nullptr;
    ShowNextInLine(isHideMain);
}

} // namespace game
