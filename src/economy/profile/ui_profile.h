#pragma once

#include "screens/base/ui_canvas.h"
#include "screens/router/lazy_screen.h"

namespace game {

class PopupFlagSelection;

/// The player's card, on which the name and the flag are chosen. Only Save stores them.
class UiProfile : public UICanvas {
public:
    UiProfile();

    void Init();
    void InitAvatar();
    /// The flag that the card shows, and that Save would store.
    void SetPlayerCountry(int id);

    void OnClickBtnBack();
    void OnClickBtnEditName();
    void OnClickBtnSave();
    void OnClickBtnFlag();
    void OnSubmitName();
    void OnClosePopupSelectFlag();

private:
    void OnCreate() override;
    void AddPortrait(Panel& board);

    Ref<Button> btnBack;
    Ref<Button> btnEditName;
    Ref<Button> btnSave;
    Ref<Button> btnFlag;
    Ref<Image> imgFlag;
    Ref<Label> txtCountry;
    Ref<Image> imgAvatar;
    Ref<TextInput> txtName;
    Ref<Label> txtLevel;
    Ref<Label> txtStar;
    LazyScreen<game::PopupFlagSelection> PopupFlagSelection{"PopupFlagSelection"};
    int currentFlag = 0;
};

} // namespace game
