/*
 * Draws from its public points and width, read anew each time, so changes show at the next draw.
 */
#include "engine/ui/ui_line.h"

#include "engine/render/draw_list.h"

namespace engine {

UiLine::UiLine(std::vector<Vec2> points, float width, Color color) : points(std::move(points)), width(width) {
    SetColor(color);
}

void UiLine::Draw(DrawList& list) const {
    list.AddLine(points, {.color = GetColor(), .width = width});
}

} // namespace engine
