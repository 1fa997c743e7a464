#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Announces a town that finishing the last one has opened, and offers to go there at once.
class MapUnlockAnnouncement : public UICanvas {
public:
    MapUnlockAnnouncement();

    /// Shows the map's picture and name, with the opening animation.
    void Open(int index);
    void Close();
    /// Enters the announced map.
    void EnterWorld();

    int mapIndex = 0;
    Ref<Image> icon;
    Ref<Label> mapName;
    Ref<Button> enterBtn;
    Ref<Button> closeBtn;

private:
    void OnCreate() override;
};

} // namespace game
