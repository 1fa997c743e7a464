#pragma once

#include "engine/scene/object.h"

// Which layers collide with which, in two dimensions and in three. At first all do.
namespace engine {

/// Lets `layer` collide with the given layers and with no others. Set it before the colliders meet.
void SetCollidingLayers(int layer, LayerMask others);

bool LayersCollide(int first, int second);

} // namespace engine
