#pragma once

#include <memory>

namespace engine {
class Json;
}

namespace game {

/// The first-person camera's look: sensitivity on both axes, the pitch limits in degrees, and whether the
/// player aims through a scope, which slows the look to 0.4 of itself.
class CameraConfig {
public:
    static constexpr float kScopeSensitivity = 0.4f;

    float sensitivityX = 50;
    float sensitivityY = 3.6f;
    float minimumY = -90;
    float maximumY = 22;
    bool isScope = false;

    float SensitivityX() const { return isScope ? sensitivityX * kScopeSensitivity : sensitivityX; }
    float SensitivityY() const { return isScope ? sensitivityY * kScopeSensitivity : sensitivityY; }
    float MinimumY() const { return minimumY; }
    float MaximumY() const { return maximumY; }
    void SetScope(bool value) { isScope = value; }

    /// Throws ContentError.
    static CameraConfig Parse(const engine::Json& json);
    /// The one the game manager holds, made from tables/character_setup.json when first asked for.
    static const std::shared_ptr<CameraConfig>& Shared();
};

} // namespace game
