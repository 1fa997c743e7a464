#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
struct CameraView;

/// Something in the world that cameras draw. Renderers are drawn whole, one over another: by sorting
/// order, then from far to near by their objects' origins, then in the order they were made. A 3D camera
/// draws their opaque meshes in depth instead (`Camera::is3D`).
class Renderer : public Component {
public:
    int sortingOrder = 0;
    /// Recorded after everything else a camera draws, and flat even in a 3D camera: in front of whatever
    /// stands before it, as a figure seen through a wall.
    bool overWorld = false;

    /// The enabled ones, in no particular order.
    static const std::vector<Renderer*>& All();

    virtual void Record(DrawList& list, const CameraView& view) const = 0;
    /// In the world.
    virtual Vec3 SortingPoint() const;
    /// Meshes are cut at a 3D camera's near plane, so it records such a renderer wherever its origin is.
    virtual bool RecordsOnlyMeshes() const { return false; }
    uint64_t Serial() const { return serial; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer();

private:
    uint64_t serial;
    size_t indexInAll = 0;
};

} // namespace engine
