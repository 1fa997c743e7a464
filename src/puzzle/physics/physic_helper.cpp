/*
 * Holds the layer masks, the walk up from a part to its bar or chain, and the table of which
 * layers collide. The masks are fixed at compile time from the link and ring layer lists, so the
 * queries and the collision table agree on what a link or ring is.
 */
#include "puzzle/physics/physic_helper.h"

#include <algorithm>

#include "core/scene/layers.h"
#include "engine/physics/layer_matrix.h"

namespace game {
namespace {

constexpr LayerMask MaskOfAll(const std::array<int, 8>& layers) {
    LayerMask mask = 0;
    for (int layer : layers) mask |= MaskOf(layer);
    return mask;
}

constexpr LayerMask kLinkMask = MaskOfAll(layers::kLinks);
constexpr LayerMask kRingMask = MaskOfAll(layers::kRings);

} // namespace

LayerMask PhysicHelper::GetLinkMask() {
    return kLinkMask;
}

LayerMask PhysicHelper::GetChainMask() {
    return kLinkMask | kRingMask;
}

LayerMask PhysicHelper::GetRingMask() {
    return kRingMask | MaskOf(layers::kSpecialScrew);
}

int PhysicHelper::LayerToOrder(int layer) {
    // A failed search ends at the end of the list, which is how an unknown layer comes out as 8.
    return static_cast<int>(std::find(layers::kLinks.begin(), layers::kLinks.end(), layer) -
                            layers::kLinks.begin());
}

bool PhysicHelper::IsBarOrChain(const Object* object) {
    return object && (object->tag == tags::kBar || object->tag == tags::kChain);
}

Object* PhysicHelper::BarOrChainOf(Object& object) {
    Object* found = &object;
    while (found && !IsBarOrChain(found)) found = found->Parent();
    return found;
}

bool PhysicHelper::HasRingAt(const Object* bar, Vec2 point) {
    return bar && std::any_of(bar->Children().begin(), bar->Children().end(), [&](const Object* part) {
               // Depth is dropped and the distance stays squared: a ring 0.03 away gives 0.0009
               // and counts, one 0.04 away gives 0.0016 and does not. Only direct children are
               // searched.
               const Vec2 offset = Vec2(part->Position()) - point;
               return part->Layer() == layers::kRings[0] && glm::dot(offset, offset) < EPSILON;
           });
}

void PhysicHelper::SetUpLayerMatrix(bool linksCollide) {
    for (int link : layers::kLinks) {
        // Names no link layer but its own, so bars at different depths slide over one another.
        SetCollidingLayers(
            link, (linksCollide ? MaskOf(link) : 0) | MaskOf(layers::kBolt) | MaskOf(layers::kDefault));
    }
    for (int ring : layers::kRings) SetCollidingLayers(ring, 0);
    for (int layer : {layers::kHole, layers::kMask, layers::kSpecialScrew}) SetCollidingLayers(layer, 0);
    SetCollidingLayers(layers::kTrap, GetChainMask());
}

} // namespace game
