#pragma once

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace game {

/// Dresses a kill zone's object as a hazard that reads from the round's camera: a low red pad on a darker
/// lip, its top crossed by yellow warning stripes. One still mesh, so it costs one draw and nothing at rest.
/// `size` is the zone's floor, across (x) and along (z), in metres, centred on the object.
void DressKillZone(Object& zone, Vec2 size);

} // namespace game
