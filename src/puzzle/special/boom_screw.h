#pragma once

#include "puzzle/special/special_attribute.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The bomb around a screw: its count, its pulse and warning, and the explosion that loses the level.
class BoomCountdown : public Component {
public:
    explicit BoomCountdown(int moves);

    bool isBoomDone() const { return timeCountdown <= 0; }
    int MovesLeft() const { return timeCountdown; }

    /// Gives the bomb's collar the screw's colour.
    void SetMaterialComboDash(const BroxScrew& screw);
    /// Lights the fuse, or puts it out.
    void ActiveBoom(bool isOn);
    void CancelCountdown() { object.SetActive(false); }
    /// One move fewer.
    void UpdateTimer(BroxScrew& screw);

private:
    void Pulse();
    void Warn();
    void Explode(BroxScrew& screw);

    int timeCountdown;
    Object& objBoom;
    SpriteRenderer& collar;
    Object& objFire;
    SpriteRenderer& warning;
    TextRenderer& txtTimer;
    Collider2D& colliderBlock;
};

/// A screw that must be taken before the player has made a number of other moves with it uncovered.
class BoomScrew final : public SpecialAttribute {
public:
    BoomScrew(BroxScrew& screw, int moves);
    void OnUpdate() override;

    void SetColor(const Palette&) override { boomCountdown.SetMaterialComboDash(baseScrew); }
    /// Also brings back a screw that has blown up.
    void RemoveSpecialAttribute() override;
    bool CountsAsSelectable() const override { return false; }
    void ReviveBoomScrew();

    BoomCountdown& boomCountdown;

private:
    void OnSelected(BroxScrew& screw) override;
    void OnCountedMove() override;
};

} // namespace game
