#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

class TouchBoltInteractor;

/// Rings the hole that it is on while the lifted pin could go there.
class FreeHoleMark : public Component {
public:
    explicit FreeHoleMark(TouchBoltInteractor& input);
    void OnUpdate() override;

private:
    Ref<TouchBoltInteractor> input;
    Object& ring;
};

} // namespace game
