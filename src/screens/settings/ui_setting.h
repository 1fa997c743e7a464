#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// The settings screen, which with a Home button is also the pause menu.
class UISetting : public UICanvas {
public:
    UISetting();

    void Open(bool isPause);
    void Close();
    void BackHome();
    void Rate();

    void RestoreSettings();
    void SetMusic(bool on);
    void SetSound(bool on);
    void SetVibate(bool on);
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibrate();

private:
    void OnCreate() override;

    Ref<Label> txtTitle;
    Ref<Panel> board;
    Ref<Button> btnMusic;
    Ref<Button> btnSound;
    Ref<Button> btnVibrate;
    /// Only where there is a board to darken: the arena's pause leaves it out.
    Ref<Button> btnChangeTheme;
    // Each is shown while its setting is on.
    Ref<Object> bgMusic;
    Ref<Object> bgSound;
    Ref<Object> bgVibrate;
    Ref<Button> btnRateUs;
    Ref<Button> btnHome;
    Ref<Button> btnClose;
    bool isPauseGame = false;
};

} // namespace game
