#pragma once

#include "core/prelude.h"
#include "core/rewards/reward_types.h"
#include "engine/scene/object.h"

namespace game {

/// The lobby's side of the skin shop: a dot on its tab while the player can afford a draw.
class BtnShopEvent : public Component {
public:
    explicit BtnShopEvent(Object& notification) : notification(notification) {}

    void Init() { ShowNotification(); }
    void ShowNotification();
    void UpdateUIHaveAnim(TypeItem type);
    void OnClickBtnShopEvent();

private:
    void OnCreate() override;

    Ref<Object> notification;
};

} // namespace game
