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
    btnRetry = AddChild<SlabButton>(board, "btnRetry", "Retry", palette::kConfirm, "glyphs/retry")
                   .At(0, -320)
                   .Sized(500, 150);
}

void PopupLoadFailed::Open() {
    static LazyScreen<PopupLoadFailed> popup("PopupLoadFailed", ScreenLayer::Overlay);
    popup->Show(true);
}

void PopupLoadFailed::OnCreate() {
    btnRetry->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        Show(false);
        GameManager::Instance()->RetryLoad();
    });
}

} // namespace game
