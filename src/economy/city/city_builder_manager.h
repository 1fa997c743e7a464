#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "economy/city/city_map_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioSource;
class RenderFeature;
} // namespace engine

namespace game {

class BuildingPlot;
class BuildingUIControl;
class CityBuilderCamera;

/// The manager of a loaded map: reads and saves its plots, counts the finished ones, unlocks the next map,
/// runs the first visit's tutorial and plays the building sounds on its own source. While it exists the
/// lobby is hidden, its camera suspended and the map's interface shown.
class CityBuilderManager : public Component {
public:
    static constexpr const char* kFloorTag = "Floor";
    static constexpr const char* kConstructionClip = "city_construction";
    static constexpr const char* kFinishClip = "city_finish";
    /// Milliseconds of the phone's default vibration, which the finish gives when sound is on.
    static constexpr int kFinishVibration = 400;

    /// The map that CityMaps holds as current.
    CityBuilderManager();
    ~CityBuilderManager() override;
    /// Null while no map scene is loaded.
    static CityBuilderManager* Instance();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::unique_ptr<CityMapState> state;
    /// The town's look over its picture: on from the first frame until the scene goes.
    Ref<engine::RenderFeature> feature;
    /// In the map's order.
    std::vector<Ref<BuildingPlot>> buildingPlots;
    Ref<CityBuilderCamera> cityBuilderCamera;
    Ref<engine::AudioSource> source;
    AudioClip constructionClip{kConstructionClip};
    AudioClip finishClip{kFinishClip};
    /// Where the people walk.
    std::vector<Vec3> waypoints;
    /// The map's interface: its name and count, the back button, the selector's button and the tutorial.
    Ref<BuildingUIControl> UIControl;

    const std::string& saveName() const { return saveKey; }
    void SaveData() const { state->SaveData(); }
    /// One frame of payment into the plots that are building, with the sounds and tweens it calls for.
    void PayFrame(float deltaTime);
    void UpdateProgressDisplay();
    void PlayConstructionSound();
    void StopConstructionSound();
    void PlayFinishSound();
    /// Shows or hides the game's lobby screen, its tabs and its background.
    static void ShowMenuUI(bool shown);

    /// Moves the camera so that `target` comes under the tutorial's focus point.
    Tween FocusOnWorld(Vec3 target);

private:
    void Apply(const CityProgress& progress);
    Routine TutorialRoutine();
    /// The camera draws back over the whole town, locked, under the banner; then the next town's notice.
    Routine CelebrateTown(std::optional<int> unlocked);
    void StartTutorial();

    std::string saveKey;
    /// The map that finishing this one opened, until the celebration's end announces it.
    std::optional<int> unannounced;
    /// The plots hold what the save says only from the first frame on.
    bool hasReadSave = false;
};

} // namespace game
