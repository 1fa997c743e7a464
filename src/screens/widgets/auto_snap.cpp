/*
 * Runs one timer that automatic turns and the player's own snaps both restart, so a page stays for
 * the full time after either.
 */
#include "screens/widgets/auto_snap.h"

#include "engine/ui/paged_view.h"

namespace game {

AutoSnap::AutoSnap(PagedView& view) : pagedView(view) {
    view.onPlayerSnap.Add(this, &AutoSnap::OnPlayerSnap);
}

void AutoSnap::OnUpdate() {
    constexpr double kSecondsPerPage = 5;
    constexpr int kPages = 3;
    // From page 2 the next is (2 + 1) % 3 = 0.
    if (Time::Elapsed() - currentTime > kSecondsPerPage) TurnTo((currentPage + 1) % kPages);
}

void AutoSnap::TurnTo(int page) {
    currentTime = Time::Elapsed();
    currentPage = page;
    pagedView->ShowPage(page);
}

void AutoSnap::OnPlayerSnap() {
    currentTime = Time::Elapsed();
    // Takes over the player's page, so the next automatic turn goes on from there.
    currentPage = pagedView->CurrentPage();
}

void ScrollSnapDots::ChangeTabs(int tab) {
    // A tab without a dot switches them all off.
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->SetActive(i == tab);
}

} // namespace game
