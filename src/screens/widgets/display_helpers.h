#pragma once

#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Shows a label only while a level is being played.
class BonusText : public Component {
public:
    explicit BonusText(Label& textLabel);

private:
    void OnUpdate() override;

    Ref<Label> textLabel;
};

/// Gives a rectangle a share of its parent's height, once.
class RectHeightPercentage : public Component {
public:
    explicit RectHeightPercentage(Rect& rect, float percentageHeight = 100);

private:
    void OnCreate() override;

    Ref<Rect> rect;
    float percentageHeight;
};

/// Marks the place of a notice. It shows nothing.
class MessageNotice : public Component {
public:
    void ShowNotice() {}
};

} // namespace game
