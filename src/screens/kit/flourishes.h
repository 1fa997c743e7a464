#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "screens/kit/palette.h"

// Motion that makes a reward feel like one. All of it runs on unscaled time. While anything moves every
// frame is drawn, so screens that a player rests on (the lobby, the pause) keep still.
namespace game {

/// A slowly turning sunburst, to stand behind a prize.
class Rays : public Placed<Rays, Image> {
public:
    explicit Rays(Color color = palette::kGold.WithAlpha(0.55f));

private:
    void OnUpdate() override;
};

/// Makes its object breathe while it is active: for the one button that the player should press.
class Pulse : public Component {
public:
    explicit Pulse(float growth = 0.05f, float periodSeconds = 1.2f)
        : growth(growth), period(periodSeconds) {}

private:
    void OnUpdate() override;
    void OnDisable() override;

    float growth;
    float period;
    float age = 0;
};

/// Coloured paper that is thrown up over the whole view each time its object is activated.
class Confetti : public Placed<Confetti> {
public:
    Confetti();

    void Throw();
    void Draw(DrawList& list) const override;

private:
    struct Piece {
        Vec2 position;
        Vec2 velocity; // design pixels a second
        float angle;   // radians
        float spin;    // radians a second
        Color color;
    };

    void OnEnable() override { Throw(); }
    void OnUpdate() override;

    std::vector<Piece> pieces;
};

/// Grows the object from nothing to its full size, with a bounce.
Tween PopIn(Object& object, float delay = 0);

} // namespace game
