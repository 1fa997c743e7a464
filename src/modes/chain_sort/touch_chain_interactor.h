#pragma once

#include "puzzle/board/board_input.h"

namespace game {

/// Lets the pointer pick a chain up, carry it and hang it on another, and reports the win.
class TouchChainInteractor : public BoardInput, public DragHandler {
public:
    void OnStart() override;
    void OnFixedUpdate() override;
    /// The release would never arrive, so what is held goes back at once.
    void OnDisable() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    static void InvalidInteraction();
    /// Nothing is held or being hung.
    bool IsIdle() const { return !currentLink; }

private:
    void OnLoadLevel();
    void Aim(const PointerEvent& event);
    void ShowCarrying(bool isCarrying) const;
    Routine Reattach(Ref<Object> connectLink);
    void Hang(Object& connectLink);

    Ref<Object> currentLink;
    /// The held link's distance in front of the camera.
    float offset = 0;
    /// Where in the world it is heading.
    Vec3 target{0};
    /// It has been let go, and is on its way to where it will hang.
    bool isLock = false;
};

} // namespace game
