#include "modes/character/compass/compass_strip.h"

#include "modes/character/character/character.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

/// The strip's ends lie this far in from its rounded sides.
constexpr float kEndInset = 40;
/// Of the white rim round the south mark and the markers.
constexpr float kRim = 4;

/// A white disc with an opaque colour over all of it but its rim. A stroked rim is drawn as rings of
/// vertices, some two hundred triangles for a marker that moves in every frame; these two discs are four.
void FillInsideRim(Box& disc, Color color) {
    AddChild<Box>(disc, "face", color, Box::kRound).Stretch(kRim);
}

} // namespace

CompassStrip::CompassStrip()
    : compass(object.Add<Compass>()),
      strip(AddChild<Box>(this, "strip", palette::kInk.WithAlpha(0.55f), Box::kRound).Stretch()),
      southMark(AddChild<Box>(this, "SouthMark", kWhite, Box::kRound).Sized(50, 50)) {
    Sized(kWidth, kHeight);
    AddChild<Box>(strip, "rim", kWhite.WithAlpha(0.7f), Box::kRound).Stretch().SetStroke(4);
    const float span = kWidth - 2 * kEndInset;
    for (int i = 0; i <= 4; ++i) {
        const float x = -span / 2 + span * static_cast<float>(i) / 4;
        AddChild<Box>(strip, fmt::format("tick{}", i), kWhite.WithAlpha(i == 2 ? 0.9f : 0.45f), 3)
            .At(x, 0)
            .Sized(5, i == 2 ? 36 : 22);
    }
    FillInsideRim(southMark, palette::kGold);
    AddHeading(southMark, "letter", "S", 30).Stretch();
    for (const float x : {-span / 2, span / 2}) {
        compass.boundaries.emplace_back(&AddChild(this, x < 0 ? "end0" : "end1").At(x, 0).object);
    }
    compass.SouthMark = &southMark.object;
    SetTakesHits(false);
}

Observe& CompassStrip::AddMarker(Object& figure, Color color) {
    Box& dot = AddChild<Box>(this, fmt::format("observe_{}", figure.name), kWhite, Box::kRound).Sized(32, 32);
    FillInsideRim(dot, color);
    Observe& marker = dot.object.Add<Observe>();
    marker.target = &figure;
    marker.character = figure.Get<Character>();
    // In front of the south mark: a figure that faces south stands at the mark, and would be hidden under
    // it.
    compass.RegisterObserve(marker);
    return marker;
}

} // namespace game
