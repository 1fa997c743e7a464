#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The panel that explains the first hex-sort level a player opens.
class DCHexSortTutorial : public Placed<DCHexSortTutorial> {
public:
    DCHexSortTutorial();

    void OnStart() override;
    void Close();

private:
    Ref<Button> closeBtn;
};

} // namespace game
