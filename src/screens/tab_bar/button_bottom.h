#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/button.h"
#include "screens/kit/widgets_fwd.h"
#include "screens/router/task_type.h"

namespace game {

class PopUpInfoText;
class ShowUntil;

/// One tab of the lobby's bar: a picture that rises and gets a caption while it is selected.
class ButtonBottom : public Placed<ButtonBottom, Button> {
public:
    /// How long a tab, and the marker behind it, take to change.
    static constexpr float kChangeSeconds = 0.15f;

    ButtonBottom(TaskType taskType, Sprite picture, std::string caption);

    void InButton();
    void OutButton();
    /// Shows or hides the line between this tab and the one on its left.
    void ActiveLeft(bool isActive);
    void SetLock(bool isLock);
    /// Says when the tab opens, if it is still locked.
    void ShowPopupInfoLock();

    const TaskType taskType;
    /// Hidden until the tab's feature has something waiting.
    Ref<Object> notification;

private:
    void Pose(float iconScale, float iconHeight);

    Ref<Object> rectLeft;
    Ref<Rect> rectGroupIcon;
    Ref<Image> iconButton;
    Ref<Label> txtButton;
    Ref<Object> iconLock;
    Ref<PopUpInfoText> popUpInfoText;
    Ref<ShowUntil> showUnitilPopupText;
    ListenerId markListener{};
};

/// Only the daily challenge ever is, below its level.
bool IsTaskLocked(TaskType task);

} // namespace game
