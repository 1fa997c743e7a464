/*
 * Builds a page's back button and its tabs. A tab draws its selected look on its own object and
 * lays the unselected slab over it, so selecting it only hides that child.
 */
#include "screens/kit/page_parts.h"

#include "screens/base/screen_layers.h"
#include "screens/kit/text.h"

namespace game {
namespace {

constexpr float kTabRadius = 32;
constexpr float kTabLip = 10;

} // namespace

SlabButton& AddPageBackButton(ParentObject page) {
    return AddGlyphButton(page, "btnBack", "glyphs/back")
        .PinCenter(Anchor::TopLeft, {90, -kTopBarHeight - 60});
}

PageTab::PageTab(std::string text, Color selectedColor)
    : unselected(AddChild<Slab>(this, "unselected", palette::kInk.Lighter(0.18f), kTabRadius, kTabLip)
                     .SetGlossy(false)
                     .Stretch(-1)),
      caption(AddHeading(this, "caption", std::move(text), 44).Stretch({16, 0})) {
    object.Add<Slab>(selectedColor, kTabRadius, kTabLip);
    Sized(326, 96);
    ShrinkWhilePressed(*this, caption.object);
}

} // namespace game
