/*
 * Lays pages out along a horizontal scroll view and keeps one of them current. ShowPage records
 * the page and Drift eases the content to it frame by frame, while JumpToPage also moves it at
 * once, as after a resize.
 */
#include "engine/ui/paged_view.h"

#include <algorithm>

namespace engine {
namespace {

/// A swipe ends on the page that it would be nearest to after coasting this long.
constexpr float kThrowSeconds = 0.3f;

} // namespace

PagedView::PagedView() : Placed(ScrollAxis::Horizontal) {
    rect.onResized.Add(this, [this] { JumpToPage(currentPage); });
}

Rect& PagedView::AddPage(std::string name) {
    pages.emplace_back(AddChild(content, std::move(name)));
    const float count = static_cast<float>(pages.size());
    // The content is as many views wide as there are pages, so with 4 pages the second spans 0.25
    // to 0.5 of it, exactly one view.
    content.SetAnchors({0, 0}, {count, 1});
    for (int i = 0; i < PageCount(); ++i) {
        if (pages[i]) pages[i]->SetAnchors({i / count, 0}, {(i + 1) / count, 1});
    }
    return *pages.back();
}

void PagedView::ShowPage(int page) {
    page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    if (std::exchange(currentPage, page) != page) onPageChanged.Raise(page);
}

void PagedView::JumpToPage(int page) {
    ShowPage(page);
    MoveTo(currentPage * ViewLength());
}

void PagedView::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    // Reads velocity before StopMoving clears it.
    const int nearest = RoundToInt((Offset() + velocity * kThrowSeconds) / ViewLength());
    StopMoving();
    ShowPage(std::clamp(nearest, currentPage - 1, currentPage + 1));
    onPlayerSnap.Raise();
}

void PagedView::Drift(float seconds) {
    Approach(currentPage * ViewLength(), seconds);
}

} // namespace engine
