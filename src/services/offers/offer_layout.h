#pragma once

#include "core/rewards/reward_types.h"
#include "engine/math/math.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class ElementPackIap;

/// The size of the board that AddPackOffer fills.
inline constexpr Vec2 kOfferBoardSize{920, 1240};

/// Lays out the offer of one pack on a popup's board: its name on the ribbon, its picture, a line that
/// sells it, its gifts and, at the bottom, its button "btnPurchase". `below` leaves room under the button.
ElementPackIap& AddPackOffer(Panel& board, IdPack pack, const std::string& pitch, float below = 0);

} // namespace game
