#include "screens/base/back_key.h"

#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui_input.h"
#include "screens/base/ui_canvas.h"
#include "screens/overlays/popup_dialog_canvas.h"

namespace game {

void BackKey::OnUpdate() {
    if (!TakeBackPress()) return;
    if (PopupDialogCanvas::Instantiated() && PopupDialogCanvas::Instance()->isShow)
        return PopupDialogCanvas::Instance()->btnClose->Click();
    // Asking the hit test means that whatever would stop a tap stops the key too.
    const HitTargets targets;
    const std::vector<UICanvas*> screens = ShownScreens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        Button* button = (*screen)->backButton;
        const HitTarget* hit = button ? targets.At(button->rect.Center()) : nullptr;
        if (hit && hit->context.interactable && hit->widget->object.IsInside(button->object))
            return button->Click();
    }
}

} // namespace game
