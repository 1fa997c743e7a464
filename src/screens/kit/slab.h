#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/palette.h"

namespace game {

/// The kit's one shape: a chunky rounded block with a darker lip, a soft shadow and a highlight. Its
/// rectangle is the face; the lip hangs below it. The graphic's colour is the face's.
class Slab : public Placed<Slab, Graphic> {
public:
    explicit Slab(Color color = palette::kNeutral, float radius = 40, float lip = 14);

    /// Off for large or pale slabs: no highlight, and hardly a gradient.
    Slab& SetGlossy(bool value);
    Slab& SetRadius(float value);
    float Lip() const { return lip; }
    /// Lowers the face onto its lip by this many design pixels.
    void SetSunk(float depth) { sunk = depth; }

    void Draw(DrawList& list) const override;

private:
    float radius;
    float lip;
    float sunk = 0;
    bool glossy = true;
};

/// A matt slab for a row or a cell of a list.
Slab& AddCard(ParentObject parent, std::string name, Color color = kWhite);

} // namespace game
