#pragma once

#include <array>

#include "puzzle/special/special_attribute.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A round hatch with two sliding doors. They have the colour of the screw that they cover.
class AutomaticLock : public Component {
public:
    explicit AutomaticLock(bool isOpen);

    void SetDoorColor(Color color);

    bool IsUnlockScrew() const { return isUnlockScrew; }
    /// Opens it if it is shut, and shuts it if it is open.
    void UpdateStatusLock();
    void HidenLock() { object.SetActive(false); }

private:
    /// How far each door has slid back, in world units.
    void SetFill(float amount);

    bool isUnlockScrew;
    Collider2D& boxBlock;
    std::array<Ref<SpriteRenderer>, 2> meshDoor;
};

/// A screw under a hatch, which flips at each move that the player makes with it uncovered.
class LockScrew final : public SpecialAttribute {
public:
    LockScrew(BroxScrew& screw, bool isOpen);

    bool IsUnlockScrew() const { return automaticLock.IsUnlockScrew(); }
    void SetColor(const Palette&) override;
    bool CountsAsSelectable() const override { return IsUnlockScrew(); }

private:
    void OnSelected(BroxScrew& screw) override;
    void OnCountedMove() override { automaticLock.UpdateStatusLock(); }

    AutomaticLock& automaticLock;
};

} // namespace game
