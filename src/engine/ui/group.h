#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades, greys or switches off its object and everything below it. Nested groups combine.
class Group : public Placed<Group> {
public:
    explicit Group(float alpha = 1) : alpha(alpha) {}

    /// Fading alone does not let the pointer through.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// Off: the controls inside still stop the pointer but do not answer it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Off: the pointer passes through everything inside.
    bool BlocksInput() const { return blocksInput; }
    void SetBlocksInput(bool value) { blocksInput = value; }
    void SetGreyscale(bool value) { greyscale = value; }

    void Affect(UiContext& context) const override {
        context.alpha *= Clamp01(alpha);
        context.interactable &= interactable;
        context.takesHits &= blocksInput;
        context.greyscale |= greyscale;
    }

private:
    float alpha;
    bool interactable = true;
    bool blocksInput = true;
    bool greyscale = false;
};

/// Nothing on or below its object is drawn or hit outside the upright box around its rectangle.
class Clipper : public Placed<Clipper> {
public:
    void Affect(UiContext& context) const override {
        context.clip = context.clip.Intersection(rect.CanvasBounds());
    }
};

/// An invisible rectangle that stops the pointer. Pointer handlers on or above its object hear of it.
class Blocker : public Placed<Blocker> {
public:
    Blocker() { SetTakesHits(true); }
};

} // namespace engine
