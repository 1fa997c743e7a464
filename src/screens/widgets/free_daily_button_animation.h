#pragma once

#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Makes a free chest ask to be opened: it squashes and stretches, bobs a few times, and starts again.
class FreeDailyButtonAnimation : public Component {
public:
    explicit FreeDailyButtonAnimation(Rect& rectChest);

    float timeScale = 0.12f;     // seconds for each change of shape
    float timeMoveUpDown = 0.9f; // seconds for each bob
    float moveUpTarget = 8;
    float moveDownTarget = 4;
    float numberOfMove = 2;
    Vec3 scaleVertical{0.9f, 1.15f, 1};
    Vec3 scaleHorizontal{1.12f, 0.9f, 1};
    Vec3 scaleLast{0.97f, 1.04f, 1};

private:
    void OnStart() override;
    void Bob();

    Ref<Rect> rectChest;
    Vec2 defaultPos{0};
};

} // namespace game
