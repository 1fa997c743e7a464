#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The name of the level being played, at the top of the screen.
class LevelTitle : public Placed<LevelTitle> {
public:
    LevelTitle();

    void Set(std::string text, bool isHard);

private:
    Ref<Label> txtCurrentLevel;
    Ref<Object> tagHardLevel;
};

} // namespace game
