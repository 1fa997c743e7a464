#pragma once

#include "core/rewards/reward_types.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The button that sells a pack, wherever it is offered. It shows the price.
///
///     btnPurchase = AddChild<ElementPackIap>(panel, "btnPurchase", IdPack::PIG1);
class ElementPackIap : public Placed<ElementPackIap> {
public:
    explicit ElementPackIap(IdPack id);

    /// Refreshes the amount and the price, and switches off a pass that is running. Call it when shown.
    void Init();
    void SetInteractable(bool interactable);

    void OnClickBtnBuy();
    /// Runs after the pack was granted.
    void OnPurchaseSucess(IdPack idpack, bool isSuccess);

    const IdPack id;
    SlabButton& btnBuy;
    /// For a currency pack: where its amount is written, if anywhere.
    Ref<Label> txtAmount;
    Event<> purchaseSuccess;
};

} // namespace game
