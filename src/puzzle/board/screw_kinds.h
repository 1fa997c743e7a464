#pragma once

#include "core/prelude.h"

namespace game {

/// Only Star changes where a screw fits; the others name its special attribute. Lock is the hatch.
NAMED_ENUM(TypeScrew, PlusCircle, Star, Tangle, Ice, Lock, Boom, Chain, Key);

enum class TypeHole { All, Basic, Star };

} // namespace game
