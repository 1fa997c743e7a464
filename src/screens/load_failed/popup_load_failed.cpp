/*
 * Tells the player that a level could not be loaded and offers a retry or the way home. Open is
 * the way in; both buttons hide the popup before they hand over to GameManager.
 */
#include "screens/load_failed/popup_load_failed.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "screens/kit/kit.h"
#include "screens/router/lazy_screen.h"

namespace game {

PopupLoadFailed::PopupLoadFailed() {
    Panel& board = BuildPopup("OOPS!", {860, 1000});
    AddChild<Image>(board, "robot", "characters/robot_sad").At(0, 170).Sized(400, 400);
    AddBody(board, "txtReason", "This level could not be loaded.").At(0, -120).Wide(720);
    // Retry fails again while the file stays unreadable, so the way home stands beside it.
    backButton = btnHome = AddChild<SlabButton>(board, "btnHome", "Home", palette::kWarning, "glyphs/home")
                               .At(-195, -320)
                               .Sized(350, 150);
    btnRetry = AddChild<SlabButton>(board, "btnRetry", "Retry", palette::kConfirm, "glyphs/retry")
                   .At(195, -320)
                   .Sized(350, 150);
}

void PopupLoadFailed::Open() {
    // Static, so every call to Open shares one popup.
    static LazyScreen<PopupLoadFailed> popup("PopupLoadFailed", ScreenLayer::Overlay);
    popup->Show(true);
}

void PopupLoadFailed::OnCreate() {
    btnRetry->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        // Hidden first: if the retry brings this popup up again, a later Show(false) would close
        // it.
        Show(false);
        GameManager::Instance()->RetryLoad();
    });
    btnHome->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        Show(false);
        GameManager::Instance()->GoHomeFromFailedLoad();
    });
}

} // namespace game
