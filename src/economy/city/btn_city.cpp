#include "economy/city/btn_city.h"

#include "core/config/constants.h"
#include "economy/city/city_warm_up.h"
#include "screens/router/ui_controller.h"

namespace game {

BtnCity::BtnCity() : Placed("features/city", "City"), lock(*this, Constants::LEVEL_UNLOCK_CITY, "City") {}

void BtnCity::OnCreate() {
    onClick.Add(this, &BtnCity::OnClickBtnCity);
}

void BtnCity::OnEnable() {
    // The towns' models are read in the lobby's idle frames rather than in the one that builds a town; what
    // is read already costs nothing.
    if (!IsLocked()) CityWarmUp::Get().Prepare();
}

void BtnCity::OnClickBtnCity() {
    if (lock.Press()) Screens().OpenMapSelect();
}

} // namespace game
