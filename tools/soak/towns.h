#pragma once

#include "soak/script.h"

namespace game::soak {

/// From the lobby into every town that is open, in order: a finger rests on the first plot still to build for
/// `holdSeconds`, then the back button leads to the lobby again. Throws Fault if a town never opens or never
/// lets the player out.
void VisitTheTowns(Script& script, double holdSeconds);

/// Opens every town, as a player who has built all but the last would have.
void OpenEveryTown();

} // namespace game::soak
