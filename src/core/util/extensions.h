#pragma once

#include "core/scene/layers.h"
#include "engine/scene/object.h"

// Small additions to the engine's types.
namespace game {

class Extension {
public:
    /// Halves go to the even neighbour.
    static Vec3 Round(Vec3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }

    /// At once, the last child first.
    static void DestroyAllChildren(Object& parent) {
        const std::vector<Ref<Object>> children(parent.Children().rbegin(), parent.Children().rend());
        for (Object* child : children) {
            if (child) child->DestroyNow();
        }
    }

    /// Despite its name, it only copies the first over the second.
    template <class T>
    static void Swap(const T& first, T& second) {
        second = first;
    }
};

/// A layer's number counts modulo 32.
class LayerMaskExtensions {
public:
    static LayerMask AddLayer(LayerMask mask, int layer) { return mask | MaskOf(layer & 31); }
    static LayerMask AddLayer(LayerMask mask, std::string_view name) {
        return AddLayer(mask, layers::Named(name).value());
    }
    static LayerMask RemoveLayer(LayerMask mask, int layer) { return mask & ~MaskOf(layer & 31); }
};

/// Waits for routines. A wait is a small value that holds no progress, so none needs to be cached.
class Yielders {
public:
    /// Game time, rounded to hundredths of a second.
    static Wait Get(float seconds) {
        return Seconds(static_cast<float>(std::nearbyint(seconds * 100.0) / 100));
    }
    static Wait EndOffFrame() { return EndOfFrame(); }
};

} // namespace game
