#include "screens/base/ui_canvas_popup.h"

#include <deque>

#include "core/sound/sound_manager.h"
#include "engine/scene/frame.h"
#include "engine/ui/button.h"

namespace game {
namespace {

Ref<UICanvas> currentPopupUI;
std::deque<Ref<UICanvas>> waittingPopupUI;

} // namespace

UICanvas* UICanvasPopup::CurrentPopupUI() {
    return currentPopupUI;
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
    if (!isShown || (currentPopupUI == this && IsClosing())) return UICanvas::Show(isShown, false);
    if (currentPopupUI) {
        LogInfo("<color=cyan>Show UI: Queue</color>");
        waittingPopupUI.emplace_back(this);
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
    if (currentPopupUI != this) return;

    currentPopupUI = nullptr;
    // A popup may decline to show, and then the turn is the next one's.
    while (!currentPopupUI && !waittingPopupUI.empty()) {
        const Ref<UICanvas> next = waittingPopupUI.front();
        waittingPopupUI.pop_front();
        if (next) next->Show(true, isHideMain);
    }
}

} // namespace game
