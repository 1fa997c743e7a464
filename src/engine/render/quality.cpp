/*
 * Holds the one quality setting, High until SetQuality changes it.
 */
#include "engine/render/quality.h"

namespace engine {
namespace {

Quality current = Quality::High;

} // namespace

Quality CurrentQuality() {
    return current;
}

void SetQuality(Quality quality) {
    current = quality;
}

} // namespace engine
