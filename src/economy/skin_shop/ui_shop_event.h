#pragma once

#include "core/rewards/reward_types.h"
#include "screens/base/ui_canvas.h"

namespace game {

class PageTab;
class ShopEventTab;
class SkinPreview;

/// The skin shop's page: a tab for each kind of skin, and the gacha.
class UiShopEvent : public UICanvas {
public:
    UiShopEvent();

    /// Opens on the screws.
    void Init();
    /// 0 is the backgrounds, 1 the panels and 2 the screws.
    void OnClickBtnTab(int index);
    void OnPlayerEquipSkin() { OnClickBtnTab(currentTab); }
    void OnClickBtnBack();

    void OnClickBtnGacha();
    /// Charges for a draw and pays it.
    void GachaItem(TypeEquipment kind);
    void GetAvailableItem(TypeEquipment kind);

private:
    void OnCreate() override;
    void AddGachaCard(engine::Rect& showcase);

    std::vector<Ref<ShopEventTab>> tabs;
    std::vector<Ref<PageTab>> btnTabs;
    Ref<SkinPreview> preview;
    Ref<Button> btnBack;
    Ref<Button> btnGacha;
    /// The skins of one kind that are not owned.
    std::vector<int> availableItem;
    int currentTab = 0;
};

} // namespace game
