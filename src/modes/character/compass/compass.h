#pragma once

#include <vector>

#include "core/scene/singleton.h"
#include "engine/ui/widget.h"

namespace game {

class Character;
class Observe;

/// The strip over the character mode's screen: a south mark slides along it as the camera turns, and a
/// marker for each observed figure shows how that figure faces beside the camera's heading. Everything is
/// placed late in the frame, after the frame's other updates.
class Compass : public Singleton<Compass> {
public:
    /// Element 0 is the strip's end for -180 degrees, element 1 for +180; further ones are not used.
    std::vector<Ref<Object>> boundaries;
    Ref<Object> SouthMark;
    /// Whose heading the compass shows: the camera that the round gives, or else the main camera's object,
    /// from the first frame.
    Ref<Object> target;
    /// The listed markers, in the order they came; one may be listed twice.
    std::vector<Ref<Observe>> observes;
    /// The heading of `target` in the ground plane, refreshed every frame.
    Vec2 targetForwardXY{0, 1};

    void OnStart() override;
    void OnLateUpdate() override;

    void RegisterObserve(Observe& marker);
    /// Its first listing.
    void RemoveObserve(Observe& marker);
    /// Destroys every listed marker's object.
    void ClearAllObserve();
    void UpdateObserve(Observe& marker);

private:
    Vec3 Place(float degrees) const;
};

enum class CompassTargetType { Ally, Enemy };

/// One marker of the compass, for one figure.
class Observe : public Component {
public:
    /// The observed figure's object.
    Ref<Object> target;
    /// Nothing reads it.
    Ref<Character> character;

    /// The marker's graphic, found on its own object when first asked for.
    Graphic* Image();
    /// Does nothing: a marker keeps the colour it was made with.
    void SetColor() {}
    bool IsEvil() const { return false; }

private:
    Ref<Graphic> image;
    /// Whether a target without a figure has been reported.
    bool reported = false;
    friend class Compass;
};

} // namespace game
