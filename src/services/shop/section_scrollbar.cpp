#include "services/shop/section_scrollbar.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace game {
namespace {

/// Room above a section that is scrolled to, in design pixels.
constexpr float kHeadroom = 100;

float Remap(float x, float x0, float x1, float y0, float y1) {
    return x0 == x1 ? y1 : Lerp(y0, y1, Clamp01((x - x0) / (x1 - x0)));
}

} // namespace

SectionScrollbar::SectionScrollbar() : list(*object.Get<ScrollView>()) {}

void SectionScrollbar::AddSection(float value, Rect& start) {
    sections.push_back({value, start});
}

float SectionScrollbar::HeadroomOffset(const Rect& row) const {
    const float top = row.object.LocalPosition().y + row.LocalBounds().max.y;
    return list.content.LocalBounds().max.y - top - kHeadroom;
}

float SectionScrollbar::SectionOffset(const Rect& start) const {
    const float wanted = HeadroomOffset(start);
    if (wanted <= list.MaxOffset()) return std::max(wanted, 0.0f);
    // Near the end the list cannot scroll the section that far up. It stops where the last row that can go
    // there has its top, so that no row is cut at the top of the view.
    float offset = 0;
    for (Object* child : list.content.object.Children()) {
        const Rect* row = Rect::Find(*child);
        if (!row || !child->IsActive()) continue;
        const float rowOffset = HeadroomOffset(*row);
        if (rowOffset <= list.MaxOffset()) offset = std::max(offset, rowOffset);
    }
    return offset;
}

std::vector<SectionScrollbar::Stop> SectionScrollbar::Stops() const {
    ApplyLayouts(list.content.object);
    std::vector<Stop> stops = {{1, 0}};
    for (const auto& [value, start] : sections) stops.push_back({value, SectionOffset(*start)});
    stops.push_back({0, list.MaxOffset()});
    return stops;
}

float SectionScrollbar::Value() const {
    const std::vector<Stop> stops = Stops();
    const float offset = list.Offset();
    const auto to =
        std::find_if(stops.begin() + 1, stops.end() - 1, [=](Stop s) { return s.offset >= offset; });
    return Remap(offset, to[-1].offset, to->offset, to[-1].value, to->value);
}

void SectionScrollbar::SetValue(float value) {
    const std::vector<Stop> stops = Stops();
    const auto to =
        std::find_if(stops.begin() + 1, stops.end() - 1, [=](Stop s) { return s.value <= value; });
    list.SetOffset(Remap(value, to[-1].value, to->value, to[-1].offset, to->offset));
}

} // namespace game
