#pragma once

#include "engine/render/material.h"

namespace engine {

/// Copies of base materials with another "_BaseColor" or "_BaseMap", made on first use and kept: all that
/// show one base material in one colour share one copy. Base materials are told apart by `name` only, and
/// colours by exact equality.
class TintedMaterials {
public:
    static const Material& WithColor(const Material& base, Color color);
    static const Material& WithPicture(const Material& base, Sprite picture);
    /// How many copies have been made.
    static size_t Count();
};

} // namespace engine
