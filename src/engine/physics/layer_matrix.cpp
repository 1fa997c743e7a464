/*
 * Stores for each layer a mask of those it passes through; all zero means everything collides.
 */
#include "engine/physics/layer_matrix.h"

#include <array>

namespace engine {
namespace {

constexpr int kLayerCount = 32;
std::array<LayerMask, kLayerCount> passesThrough{};

} // namespace

void SetCollidingLayers(int layer, LayerMask others) {
    passesThrough[layer] = ~others;
    // Mirrors the row into every other layer, so LayersCollide gives the same answer either way
    // round.
    for (int other = 0; other < kLayerCount; ++other) {
        passesThrough[other] &= ~MaskOf(layer);
        if (!(others & MaskOf(other))) passesThrough[other] |= MaskOf(layer);
    }
}

bool LayersCollide(int first, int second) {
    return !(passesThrough[first] & MaskOf(second));
}

} // namespace engine
