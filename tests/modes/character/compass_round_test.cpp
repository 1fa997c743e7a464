/*
 * Runs a real compass strip through frames and checks where its markers land, when they hide and
 * how they are listed. The fixture hangs the strip on a canvas and aims it at a camera, Figure
 * adds living figures with a given yaw, and Along turns a marker's position into a fraction of
 * half the strip. Markers are placed during a frame, so the tests run one after a change before
 * they read positions.
 */
#include <gmock/gmock.h>

#include "engine/frames.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "modes/character/character/character.h"
#include "modes/character/compass/compass_strip.h"
#include "screens/kit/palette.h"

namespace game {
namespace {

class CompassRound : public testing::Test {
protected:
    CompassRound() : strip(AddChild<CompassStrip>(MakeCanvas(), "compass")) {
        strip.compass.target = &camera;
        RunFrames(1);
        // Set again after the first frame, so the tests start with this camera as target whatever
        // that frame did to it.
        strip.compass.target = &camera;
    }

    Object& MakeCanvas() {
        Object& canvas = ActiveScene().Create("canvas");
        canvas.Add<Canvas>();
        return canvas;
    }

    // Yaw is in degrees, with 0 facing +z. The figure is renewed because the marker of a dead one
    // is hidden.
    Character& Figure(const char* name, float yaw) {
        Character& figure = ActiveScene().Create(name).Add<Character>();
        figure.object.SetRotation(FromEuler({0, yaw, 0}));
        figure.Renew();
        return figure;
    }

    /// Where a marker stands on the strip, from -1 (the -180 end) to 1.
    float Along(const Object& marker) const {
        // The second boundary is the +180 end, so its distance from the centre is half the strip
        // and the result does not depend on the canvas size.
        const float end = strip.compass.boundaries[1]->Position().x - strip.rect.Center().x;
        return (marker.Position().x - strip.rect.Center().x) / end;
    }

    Object& camera = ActiveScene().Create("camera");
    CompassStrip& strip;
};

TEST_F(CompassRound, ShowsEachLivingFigureByHowItFacesBesideTheCamera) {
    camera.SetRotation(FromEuler({0, 90, 0})); // east
    Character& same = Figure("same", 90);
    Character& opposite = Figure("opposite", -90);
    Character& north = Figure("north", 0);
    Observe& sameMarker = strip.AddMarker(same.object, palette::kWarning);
    Observe& oppositeMarker = strip.AddMarker(opposite.object, palette::kWarning);
    Observe& northMarker = strip.AddMarker(north.object, palette::kConfirm);
    RunFrames(1);
    // From a camera facing east, south counts as -90 degrees and -90 / 180 = -0.5, while north
    // counts as +90 and gives 0.5. Exactly opposite is expected at the + end, not the - end.
    EXPECT_NEAR(Along(strip.southMark.object), -0.5f, 1e-4f);
    EXPECT_NEAR(Along(sameMarker.object), 0, 1e-4f);
    EXPECT_NEAR(Along(oppositeMarker.object), 1, 1e-4f);
    EXPECT_NEAR(Along(northMarker.object), 0.5f, 1e-4f);
    EXPECT_EQ(sameMarker.Image(), sameMarker.object.Get<Graphic>());

    north.Die(nullptr);
    RunFrames(1);
    EXPECT_FALSE(northMarker.object.IsActive()) << "gone in the frame of the death";
    north.Renew();
    RunFrames(1);
    EXPECT_TRUE(northMarker.object.IsActive());
}

TEST_F(CompassRound, SkipsAMarkerOfSomethingThatIsNoFigureAndListsAsTold) {
    Object& crate = ActiveScene().Create("crate");
    Observe& stray = strip.AddMarker(crate, palette::kNeutral);
    // A place the strip would not choose, so a marker that was moved after all would show.
    stray.object.SetPosition({-999, 0, 0});
    RunFrames(2);
    EXPECT_EQ(stray.object.Position().x, -999) << "left as it is";
    EXPECT_TRUE(stray.object.IsActive());

    Character& figure = Figure("figure", 0);
    Observe& marker = strip.AddMarker(figure.object, palette::kWarning);
    // AddMarker has already listed the marker, so this is its second entry and the third with the
    // stray one.
    strip.compass.RegisterObserve(marker);
    EXPECT_EQ(strip.compass.observes.size(), 3u) << "a marker may be listed twice";
    strip.compass.RemoveObserve(marker);
    EXPECT_EQ(strip.compass.observes.size(), 2u) << "only the first listing goes";
    // Taken before clearing, because the list empties at once but the marker objects are gone only
    // after a frame; the Ref then reads as false.
    const Ref<Object> strayObject = &stray.object;
    strip.compass.ClearAllObserve();
    EXPECT_TRUE(strip.compass.observes.empty());
    RunFrames(1);
    EXPECT_FALSE(strayObject);
}

} // namespace
} // namespace game
