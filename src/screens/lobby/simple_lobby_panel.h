#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class ManagerButtonPlay;
class ManagerLevelItem;

/// A lobby of nothing but the road and the play button. It knows nothing of special levels, and
/// leaves the settings to the top bar.
class SimpleLobbyPanel : public UICanvas {
public:
    SimpleLobbyPanel();

    void Show(bool isShown, bool isHideMain = true) override;
    void Init();
    void SetupAnimationLevelUp();
    void OnClickBtnPlay();

    // It has no title, and its play button does not follow the road: Init writes the caption.
    void SetTextLevel(const std::string&) {}
    void InitTextButtonPlay(float) {}
    void SetupButtonPlay() {}

private:
    void OnCreate() override;

    Ref<ManagerLevelItem> managerLevel;
    Ref<ManagerButtonPlay> btnPlay;
};

} // namespace game
