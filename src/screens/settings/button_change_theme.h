#pragma once

#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Switches between the light and the dark theme until the game is closed.
class ButtonChangeTheme : public Component {
public:
    /// `darkMark` is shown while the dark theme is on.
    ButtonChangeTheme(Button& button, Object& darkMark);

private:
    void OnStart() override;
    void Flip();

    Ref<Button> btnChangeTheme;
    Ref<Object> darkMark;
    /// True while the light theme is on.
    bool startTheme = true;
};

} // namespace game
