#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

/// Eases the fill of an image or a box towards a value.
class UIImageFill : public Component {
public:
    explicit UIImageFill(FilledGraphic& image) : image(image) {}

    /// `percent` is 0..1. A change of less than a hundredth is ignored.
    void SetValue(float percent, float valueChangeTime);

private:
    Ref<FilledGraphic> image;
    Tween tween;
    float value = 0;
};

/// Fills the image on its object from empty to full, at an even pace.
class TweenFillAmount : public Component {
public:
    void Tween(float duration);

private:
    void OnCreate() override { img = object.Get<FilledGraphic>(); }
    void OnDisable() override;
    Routine Fill(float duration);

    Ref<FilledGraphic> img;
};

} // namespace game
