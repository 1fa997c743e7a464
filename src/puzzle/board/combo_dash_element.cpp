/*
 * Recolours by looking up a colour's hex text, and shows or hides a piece through its collected
 * renderers.
 */
#include "puzzle/board/combo_dash_element.h"

#include "engine/render/renderer.h"

namespace game {

Color Recolored(Color color, const Palette& palette) {
    const auto found = palette.find(color.ToHex());
    return found == palette.end() ? color : found->second;
}

void ComboDashElement::SetVisual(bool isActive) {
    isActiveVisualComboDash = isActive;
    for (Renderer* renderer : allRenders) {
        if (renderer) renderer->SetEnabled(isActive);
    }
}

// Takes the renderers present now; any added later need another call.
void ComboDashElement::AddRenders(const Object& root) {
    for (Renderer* renderer : root.GetAllInChildren<Renderer>()) allRenders.emplace_back(renderer);
}

} // namespace game
