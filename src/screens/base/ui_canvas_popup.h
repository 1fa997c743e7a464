#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// A popup that waits its turn: one holds the slot on screen, and the others queue in the order shown.
class UICanvasPopup : public UICanvas {
public:
    void Show(bool isShown, bool isHideMain = true) override;
    /// Shows it at once, outside the queue.
    virtual void ForceOpen();
    void OnClickBG();

    /// The holder of the slot, or null.
    static UICanvas* CurrentPopupUI();
    /// Whether it holds the slot or waits for it.
    bool IsInLine() const;
    /// Popups that joined the queue in the lobby keep their places while the player is away from it, and
    /// let a level's own notices pass.
    static void SetPlayerInLobby(bool isInLobby);
    /// From the lift of the lobby's cover, when its popups have joined the queue, until a level is left for.
    static bool IsPlayerInLobby();

    /// A subclass that overrides either of these must call it.
    void OnCreate() override;
    void OnDisable() override;

protected:
    /// Makes a tap beside the board close the popup. Call it after BuildPopup.
    void AddBackgroundButton();

    Ref<Button> btnBG;
    bool isForceOpen = false;
    bool isHideMain = false;
};

} // namespace game
