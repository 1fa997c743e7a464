#pragma once

#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/kit/palette.h"

namespace game {

/// A short value on a dark rounded strip, with an icon over its left end if it is given one.
class Pill : public Placed<Pill> {
public:
    explicit Pill(std::string text = {}, Sprite icon = {}, Color color = palette::kInk.WithAlpha(0.78f));

    Box& back;
    Label& label;
    Image& icon;

private:
    void Arrange();
};

/// A disc on its parent's top right corner: a dot that asks for attention, or a count.
class Badge : public Placed<Badge> {
public:
    explicit Badge(std::string text = {}, Color color = palette::kWarning);

    Badge& SetText(std::string text);

    Box& disc;
    Label& label;
};

/// A rounded bar that fills from the left, with room for a text such as "3/10".
class ProgressBar : public Placed<ProgressBar> {
public:
    explicit ProgressBar(Color color = palette::kGold);

    float Value() const { return fill.FillAmount(); }
    /// 0..1. To animate it, tween `fill`.
    ProgressBar& SetValue(float value);
    /// Fills it that far and writes "done/total".
    ProgressBar& SetCount(int done, int total);

    Box& track;
    Box& fill;
    Label& label;
};

} // namespace game
