#include "economy/city/btn_city.h"

#include "core/config/constants.h"
#include "screens/router/ui_controller.h"

namespace game {

BtnCity::BtnCity() : Placed("features/city", "City"), lock(*this, Constants::LEVEL_UNLOCK_CITY, "City") {}

void BtnCity::OnCreate() {
    onClick.Add(this, &BtnCity::OnClickBtnCity);
}

void BtnCity::OnClickBtnCity() {
    if (lock.Press()) Screens().OpenMapSelect();
}

} // namespace game
