#include "screens/base/back_key.h"

#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui_input.h"
#include "platform/input.h"
#include "screens/base/ui_canvas.h"
#include "screens/overlays/popup_dialog_canvas.h"

namespace game {

void BackKey::OnUpdate() {
    // The press is taken only by a button that answers it, so that what plays beneath the screens (an
    // arena's round, which pauses on it) may take one that no screen wants.
    if (!platform::Input().KeyPressed(platform::Key::Escape)) return;
    if (PopupDialogCanvas::Instantiated() && PopupDialogCanvas::Instance()->isShow) {
        if (TakeBackPress()) PopupDialogCanvas::Instance()->btnClose->Click();
        return;
    }
    // Asking the hit test means that whatever would stop a tap stops the key too.
    const HitTargets targets;
    const std::vector<UICanvas*> screens = ShownScreens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        Button* button = (*screen)->backButton;
        const HitTarget* hit = button ? targets.At(button->rect.Center()) : nullptr;
        if (hit && hit->context.interactable && hit->widget->object.IsInside(button->object)) {
            if (TakeBackPress()) button->Click();
            return;
        }
    }
}

} // namespace game
