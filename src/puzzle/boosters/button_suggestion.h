#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "puzzle/boosters/booster.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Slides in from its parent's right edge for five seconds, and offers the suggested booster for a video.
class ButtonSuggestion : public Placed<ButtonSuggestion> {
public:
    /// `y` is the height of its middle above its parent's bottom.
    explicit ButtonSuggestion(float y);

    void IntroSuggest(Booster booster);
    void OuttroSuggest();
    void OnClickUseSuggest();
    /// Grants it, and opens the popup where it can be used.
    void UseBooster(Booster booster);

    void OnCreate() override;

private:
    Ref<Image> iconBooster;
    Ref<Button> btnUseBooster;
    Booster boosterSuggest = Booster::AddHole_Brox;
};

} // namespace game
