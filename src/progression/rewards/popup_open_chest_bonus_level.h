#pragma once

#include "engine/tween/tween.h"
#include "progression/rewards/popup_open_chest.h"

namespace game {

class ChestFigure;

/// The chest popup with a chest: it drops in, opens by itself or on a tap, and only then shows the gifts.
/// All of it runs on unscaled time, since it can be opened over a paused level.
class PopupOpenChestBonusLevel : public PopupOpenChest {
public:
    PopupOpenChestBonusLevel();

    using PopupOpenChest::ForceOpen;
    using PopupOpenChest::Show;
    virtual void Show(bool isShown, bool isHideMain, bool waitForTap);
    virtual void ForceOpen(bool waitForTap);

    virtual void OpenChestButton();

    void OnCreate() override;
    void OnEnable() override;

protected:
    virtual const char* aniIdleName() const { return "idle"; }
    virtual const char* aniOpenName() const { return "open"; }
    virtual const char* aniOpenedName() const { return "open2"; }

    void StartOpening();
    void RevealGifts();
    /// Lets the chest rest and brings in the button.
    virtual void OnAniDone();

    Ref<ChestFigure> skeleton;

private:
    Routine Drop();
    Routine OpenByTheClock();

    Ref<Button> openChestBtn;
    bool waitForUseTap = false;
};

} // namespace game
