#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// The depths of bars and chains, as the engine layers that they lie on.
enum class LinkLayer { Link = 10, Link2 = 16, Link3, Link4, Link5 = 20, Link6, Link7, Link8 };

/// What all boards agree on about layers and the hierarchy of a bar or chain.
class PhysicHelper {
public:
    /// The squared distance within which a ring counts as centred on a point.
    static constexpr float EPSILON = 0.0012f;

    static LayerMask GetLinkMask();
    /// Links and rings.
    static LayerMask GetChainMask();
    /// Rings and the parts of special screws.
    static LayerMask GetRingMask();

    /// A layer's place among the link layers; 8 for any other layer.
    static int LayerToOrder(int layer);
    static bool IsLink(const Object& object) { return GetLinkMask() & MaskOf(object.Layer()); }
    /// By its tag.
    static bool IsBarOrChain(const Object* object);
    /// The bar or chain that the object is, or is part of; or null.
    static Object* BarOrChainOf(Object& object);
    /// Whether one of its rings on the first ring layer is centred on the point. False for null.
    static bool HasRingAt(const Object* bar, Vec2 point);

    /// A link layer collides with itself, with screws and with the default layer. Rings, holes, covers and
    /// the parts of special screws are only there to be found, and collide with nothing. Traps feel
    /// links and rings alike.
    /// Without `linksCollide` the links of one layer pass through each other, as chain sort needs.
    static void SetUpLayerMatrix(bool linksCollide = true);
};

} // namespace game
