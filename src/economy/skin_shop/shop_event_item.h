#pragma once

#include "core/prelude.h"
#include "economy/skin_shop/shop_event_data.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// One skin's card in the shop, with the button that buys it, earns it, puts it on or takes it off.
class ShopEventItem : public Placed<ShopEventItem> {
public:
    virtual void Init(const ItemEventData& data);
    virtual void UnlockEventItem();
    virtual void EquipEventItem();
    virtual void UnequipEventItem();
    virtual void OnWatchVideo();

    void OnclickBtnCoin();
    void OnClickBtnVideo();
    void OnClickBtnEquip();
    void OnClickBtnUnequip();

    /// Also after a video that was not yet the last.
    Event<> OnEquip;
    Event<> OnUnequip;

protected:
    ShopEventItem(TypeEquipment kind, Vec2 size);

    Ref<Image> icon;
    ItemEventData itemData;

private:
    void OnCreate() override;
    void Wear(int id);

    const TypeEquipment kind;
    Ref<Label> txtName;
    Ref<Object> lockImg;
    Ref<Object> unlockImg;
    Ref<Object> selectImg;
    Ref<SlabButton> btnVideo;
    Ref<SlabButton> btnCoin;
    Ref<SlabButton> btnUse;
    Ref<SlabButton> btnRemove;
    /// In the buttons' place, on a first skin that is worn.
    Ref<Object> txtInUse;
};

/// A screw that is not owned is a silhouette.
class BoltItem : public ShopEventItem {
public:
    /// Short enough for the edge of a third row to show that the list scrolls.
    static constexpr Vec2 kSize{232, 276};

    BoltItem() : ShopEventItem(TypeEquipment::BOLT, kSize) {}
    void Init(const ItemEventData& data) override;
};

inline constexpr Vec2 kPictureItemSize{306, 500};

class BackgroundItem : public ShopEventItem {
public:
    BackgroundItem() : ShopEventItem(TypeEquipment::BG, kPictureItemSize) {}
    void EquipEventItem() override;
};

class PanelItem : public ShopEventItem {
public:
    PanelItem() : ShopEventItem(TypeEquipment::PANEL, kPictureItemSize) {}
};

} // namespace game
