#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "screens/base/ui_canvas.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

struct CityBuilderMap;
class CityBuilderTutorial;
class MapSelectUI;
class MapUnlockAnnouncement;

/// A map's picture and name, and its count of finished buildings.
class MapInfoUI : public Placed<MapInfoUI> {
public:
    MapInfoUI();

    /// "finished / total", with the bar filled as far.
    void UpdateBuildingProgress(int finished, int total);
    /// The map's name and its picture.
    void UpdateMap(const CityBuilderMap& map);

    Ref<Image> picture;
    Ref<Label> nameDisplay;
    Ref<Label> buildingProgressDisplay;
    Ref<ProgressBar> bar;
};

/// The interface of a map: the back button, the info panel, the button that opens the selector, and the
/// tutorial's hint, shown from its making until its map's scene goes. The selector and the unlock notice are
/// the router's screens, which the lobby shares.
///
///     ui = BuildingUIControl::Create(mapScene);  // in the map scene's set-up
///     ui->ShowMap(map);
///     ui->mapInfo->UpdateBuildingProgress(state.FinishedCount(), state.TotalCount());
///     if (progress.unlockedMap) ui->AnnounceUnlock(*progress.unlockedMap);
class BuildingUIControl : public UICanvas {
public:
    /// On the main scene's Hud canvas, and destroyed with `mapScene`.
    static BuildingUIControl& Create(Scene& mapScene);

    BuildingUIControl();

    /// Whether a map's interface is up: the wallet then stays in sight, since holding a plot spends from it.
    static bool IsShown();

    /// The map's name and picture, on the info panel and the selector's button.
    void ShowMap(const CityBuilderMap& map);
    /// The back button's: CityNavigation's ReturnToMenu.
    void ReturnToMenu();
    void OpenMapSelection();
    /// A map that finishing this one opened: its card in the selector opens, and the notice offers it. Both
    /// are the router's, so this holds after the map's interface has gone too.
    static void AnnounceUnlock(int index);
    /// The town's last building stands: paper over the view and a banner that says so, until EndCelebration.
    void Celebrate();
    void EndCelebration();

    static MapSelectUI& mapSelection();
    static MapUnlockAnnouncement& mapUnlockAnnouncement();

    Ref<MapInfoUI> mapInfo;
    Ref<CityBuilderTutorial> tutorial;
    // The back button is the screen's `backButton`, which Escape also presses.
    /// Opens the selector.
    Ref<FeatureButton> openBtn;
    /// The finished town's banner and confetti.
    Ref<Object> celebration;

private:
    void OnCreate() override;
};

} // namespace game
