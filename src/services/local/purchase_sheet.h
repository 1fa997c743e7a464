#pragma once

#include "platform/services/store.h"
#include "services/local/question_popup.h"

namespace game {

/// The local store's confirmation of one purchase.
class PurchaseSheet final : public QuestionPopup {
public:
    PurchaseSheet();

    void SetProduct(const platform::StoreProduct& product);

private:
    Ref<Image> picture;
    Ref<Label> txtProduct;
    Ref<Label> txtPrice;
};

} // namespace game
