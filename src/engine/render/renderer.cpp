/*
 * Keeps the list of enabled renderers, which each joins and leaves through OnEnable and OnDisable,
 * and numbers renderers as they are created.
 */
#include "engine/render/renderer.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

std::vector<Renderer*>& EnabledRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

uint64_t nextSerial = 0;

} // namespace

Renderer::Renderer() : serial(nextSerial++) {}

const std::vector<Renderer*>& Renderer::All() {
    return EnabledRenderers();
}

Vec3 Renderer::SortingPoint() const {
    return object.Position();
}

void Renderer::OnEnable() {
    indexInAll = EnabledRenderers().size();
    EnabledRenderers().push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& all = EnabledRenderers();
    // The last one fills the gap, so leaving takes no search but changes the order.
    all[indexInAll] = all.back();
    all[indexInAll]->indexInAll = indexInAll;
    all.pop_back();
}

} // namespace engine
