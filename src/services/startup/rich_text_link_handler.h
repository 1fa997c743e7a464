#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Makes the links of a rich label clickable. Add it to the label's own object.
class RichTextLinkHandler final : public Component, public PointerHandler {
public:
    RichTextLinkHandler();

    /// Raised with the visible text of a link that is not a web address; those open in the browser.
    static Event<std::string>& ClickedOnLink();

    void OnPointerClick(const PointerEvent& event) override;

private:
    Label& label;
};

} // namespace game
