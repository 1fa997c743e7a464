/*
 * Fills the look settings from a json object and hands out one shared copy of them. Shared loads
 * the table on first use and keeps the result in the game manager's slot, or in a local static
 * while there is no manager, so holders of that pointer see each other's SetScope changes.
 */
#include "modes/character/setup/camera_config.h"

#include "core/flow/game_manager.h"
#include "engine/assets/json.h"

namespace game {

CameraConfig CameraConfig::Parse(const engine::Json& json) {
    json.AllowOnly({"sensitivityX", "sensitivityY", "minimumY", "maximumY"});
    CameraConfig config;
    config.sensitivityX = json["sensitivityX"].Float(config.sensitivityX);
    config.sensitivityY = json["sensitivityY"].Float(config.sensitivityY);
    config.minimumY = json["minimumY"].Float(config.minimumY);
    config.maximumY = json["maximumY"].Float(config.maximumY);
    // Checked after the defaults are filled in, so giving one limit alone can still fail; equal
    // limits pass.
    if (config.minimumY > config.maximumY) json["minimumY"].Fail("must not be above maximumY");
    return config;
}

const std::shared_ptr<CameraConfig>& CameraConfig::Shared() {
    static std::shared_ptr<CameraConfig> fallback;
    GameManager* manager = GameManager::Instance();
    std::shared_ptr<CameraConfig>& config = manager ? manager->CameraConfig : fallback;
    if (!config) {
        config = std::make_shared<CameraConfig>(
            Parse(engine::Json::Load("tables/character_setup.json")["camera"]));
    }
    return config;
}

} // namespace game
