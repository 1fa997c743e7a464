/*
 * Shows one of two notice cards in the overlay layer, with a single OK button for both. Show picks
 * the card and Hide puts the popup away, while isShow records which of them ran last.
 */
#include "screens/overlays/popup_dialog_canvas.h"

#include "core/sound/sound_manager.h"
#include "screens/kit/kit.h"
#include "screens/overlays/notice_card.h"
#include "screens/overlays/overlay_root.h"

namespace game {

PopupDialogCanvas::PopupDialogCanvas() {
    constexpr float kHeight = 700;
    MoveToOverlayLayer(object);
    AddDimmer(this);
    objNoVideo = AddNoticeCard(this, "objNoVideo", "glyphs/video", "No Video!",
                               "There is no video to watch right now. Try again in a moment.", kHeight)
                     .object;
    objNoInternet = AddNoticeCard(this, "objNoInternet", "glyphs/wifi_off", "No Internet!",
                                  "Check your connection, then try again.", kHeight)
                        .object;
    // The button belongs to the popup and not to a card, so it serves whichever card is active.
    btnClose = AddChild<SlabButton>(this, "btnClose", "OK").At(0, -220).Sized(360, 120);
}

void PopupDialogCanvas::OnCreate() {
    Singleton::OnCreate();
    // An instance marked for destruction stops here, before it hides itself or listens to the
    // button.
    if (isDestroy) return;
    Init();
    // If Show has already set isShow, the popup stays open.
    if (!isShow) Hide();
    btnClose->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        Hide();
    });
}

void PopupDialogCanvas::Show(std::string_view txt) {
    const bool isNoVideo = txt == "No Video!";
    isShow = true;
    objNoVideo->SetActive(isNoVideo);
    objNoInternet->SetActive(!isNoVideo);
    object.MoveToFront();
    object.SetActive(true);
}

void PopupDialogCanvas::Hide() {
    if (!IsAlive()) return;
    object.SetActive(false);
    isShow = false;
}

} // namespace game
