#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace engine {

class Json;

// Readers for a model's source; each throws ContentError naming the place.

/// [x, y, z], or `absent` when left out.
Vec3 ReadVec3(const Json& value, Vec3 absent);
/// One positive factor for all axes, or [x, y, z]; 1 when left out.
Vec3 ReadScale(const Json& value);
/// "RRGGBB", or a name from the palette such as "green" or "panel".
Color ReadModelColor(const Json& value);
/// One entry of a part's `shapes`, in the colour it names or else `partColor`, placed about the pivot.
MeshPart ReadShape(const Json& shape, std::optional<Color> partColor);

} // namespace engine
