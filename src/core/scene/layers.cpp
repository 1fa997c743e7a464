/*
 * Finds a layer by its name, trying a table of fixed names first and then the numbered links and
 * rings; an unknown name gives nothing.
 */
#include "core/scene/layers.h"

namespace game::layers {

std::optional<int> Named(std::string_view name) {
    static constexpr std::pair<std::string_view, int> kSingles[] = {
        {"Default", kDefault},
        {"UI", kUi},
        {"Bolt", kBolt},
        {"Hole", kHole},
        {"Mask", kMask},
        {"Lock", kLock},
        {"SpecialScrew", kSpecialScrew},
        {"Player", kPlayer},
        {"FPS", kFps},
    };
    for (const auto& [singleName, layer] : kSingles) {
        if (name == singleName) return layer;
    }
    for (size_t depth = 0; depth < kLinks.size(); ++depth) {
        // The first depth bears no number: "Link" is index 0, "Link3" is index 2 and gives layer
        // 17, and "Link1" matches nothing.
        const std::string suffix = depth == 0 ? "" : std::to_string(depth + 1);
        if (name == "Link" + suffix) return kLinks[depth];
        if (name == "Ring" + suffix) return kRings[depth];
    }
    return std::nullopt;
}

} // namespace game::layers
