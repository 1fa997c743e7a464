#pragma once

#include "engine/ui/scroll_view.h"

namespace engine {

/// Pages side by side, each the size of the view, that snap into place after a swipe.
class PagedView : public Placed<PagedView, ScrollView> {
public:
    PagedView();

    /// To the right of the others.
    Rect& AddPage(std::string name);
    int PageCount() const { return static_cast<int>(pages.size()); }
    int CurrentPage() const { return currentPage; }
    /// Slides to the page, or to the nearest there is.
    void ShowPage(int page);
    void JumpToPage(int page);

    Event<int> onPageChanged;
    /// The player has let go of a swipe; CurrentPage is already the page it ends on.
    Event<> onPlayerSnap;

    bool CatchPress() override { return false; }
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float) override { return false; }

private:
    void Drift(float seconds) override;

    std::vector<Ref<Rect>> pages;
    int currentPage = 0;
};

} // namespace engine
