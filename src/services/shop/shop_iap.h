#pragma once

#include "core/rewards/reward_types.h"
#include "screens/base/ui_canvas.h"
#include "services/shop/section_scrollbar.h"

namespace game {

class ElementPackIap;
class FreeVideoDaily;
class UiLose;

/// The shop: a tab of the full lobby, and elsewhere a screen in front of whatever opened it.
class ShopIAP final : public UICanvas {
public:
    // Values of `Scrollbar`.
    static constexpr float kTop = 1;
    static constexpr float kTokens = 0.81f;
    static constexpr float kLives = 0.75f;
    static constexpr float kSemiTokens = 0.66f;
    /// Just above the end, which brings the last row into view.
    static constexpr float kGold = 0.05f;

    ShopIAP();

    /// Pauses a running level for as long as it is shown.
    void Show(bool isShown, bool isHideMain = true) override;
    void OnBackPressed(std::function<void()> back = {}) override;

    /// Refreshes every row.
    void Init();
    /// Selects the shop's tab and scrolls to `navigation`.
    void InitCurrencies(float navigation);
    /// Hides the lose screen, if one is given, until the shop is closed.
    void InitEndgame(UiLose* loseScreen);

    Ref<SectionScrollbar> Scrollbar;

private:
    void OnCreate() override;
    void AddShelves();
    engine::Rect& AddSign(const std::string& title);
    void AddBanner(IdPack pack, Color color);
    engine::Rect& AddTiles(std::initializer_list<IdPack> packs);
    void ShowLevelBars(bool isShown);

    Ref<ScrollView> scrollView;
    Ref<game::FreeVideoDaily> FreeVideoDaily;
    std::vector<Ref<ElementPackIap>> listElementPackIap;
    Ref<Button> btnBack;
    Ref<Button> btnNoAdsForGold;
    Ref<UICanvas> uiLose;
    bool beganPause = false;
};

} // namespace game
