#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace game {

/// Shows how to use `PrefsManager`, with one value of each type.
class Demo : public Component {
public:
    void SaveAll() const;
    void LoadAll();

    std::string StringKey = "SomeName";
    std::string StringValue;
    std::string IntegerKey = "SomeIndex";
    int IntegerValue = 0;
    std::string FloatKey = "SomeFloat";
    float FloatValue = 0;
    std::string Vector3Key = "SomeVector";
    Vec3 Vector3Value{0};
    std::string QuaternionKey = "SomeQuaternion";
    Quat QuaternionValue{0, 0, 0, 0};
};

} // namespace game
