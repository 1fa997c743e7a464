#include "modes/character/compass/compass.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "modes/character/character/character.h"
#include "modes/character/compass/compass_heading.h"

namespace game {

void Compass::OnStart() {
    // A round that looks through a camera of its own has already said which.
    if (target) return;
    if (const Camera* camera = Camera::Main()) target = &camera->object;
}

void Compass::OnLateUpdate() {
    if (isDestroy) return;
    if (target) targetForwardXY = compass::GroundHeading(target->Rotation());
    if (SouthMark) SouthMark->SetPosition(Place(compass::SignedAngle(targetForwardXY, compass::kSouth)));
    // A marker may be removed by what it shows; go over the list as it was.
    const std::vector<Ref<Observe>> listed = observes;
    for (const Ref<Observe>& marker : listed) {
        if (marker) UpdateObserve(*marker);
    }
}

void Compass::RegisterObserve(Observe& marker) {
    observes.emplace_back(&marker);
}

void Compass::RemoveObserve(Observe& marker) {
    const auto found = std::find_if(observes.begin(), observes.end(),
                                    [&](const Ref<Observe>& listed) { return listed.Get() == &marker; });
    if (found != observes.end()) observes.erase(found);
}

void Compass::ClearAllObserve() {
    for (const Ref<Observe>& marker : observes) {
        if (marker) marker->object.Destroy();
    }
    observes.clear();
}

void Compass::UpdateObserve(Observe& marker) {
    const Character* figure = marker.target ? marker.target->Get<Character>() : nullptr;
    if (!figure) {
        // Nothing to show for it; say so once, and leave the marker as it is.
        if (!marker.reported) {
            LogWarning("A compass marker observes {}, which is no figure",
                       marker.target ? marker.target->Path() : std::string("nothing"));
        }
        marker.reported = true;
        return;
    }
    if (!figure->IsAlive()) {
        marker.object.SetActive(false);
        return;
    }
    marker.object.SetActive(true);
    const Vec2 facing = compass::GroundHeading(marker.target->Rotation());
    marker.object.SetPosition(Place(compass::SignedAngle(targetForwardXY, facing)));
}

Vec3 Compass::Place(float degrees) const {
    if (boundaries.size() < 2 || !boundaries[0] || !boundaries[1]) return Vec3(0);
    return compass::StripPlace(degrees, boundaries[0]->Position(), boundaries[1]->Position());
}

Graphic* Observe::Image() {
    if (!image) image = object.Get<Graphic>();
    return image.Get();
}

} // namespace game
