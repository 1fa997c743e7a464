#pragma once

#include "economy/city/map_select_model.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "screens/base/ui_canvas.h"

namespace game {

/// One card of the map selector: the town's picture and name, or its black silhouette and a lock.
class MapSelectElementUI : public Placed<MapSelectElementUI> {
public:
    static constexpr Vec2 kSize{560, 640};

    MapSelectElementUI();

    /// Shows the map's picture and name.
    void SetUp(const CityBuilderMap& map);
    void Lock();
    void Unlock();
    /// The card in the middle stands out a little; the others go back.
    void Select();
    void Deselect();

    bool unlocked = false;
    /// Scaled by the selection.
    Rect& visual;
    Box& sky;
    Image& iconDisplay;
    Label& nameDisplay;
    Image& lockIcon;

private:
    void OnDisable() override;
};

/// The selector's row of cards: a horizontal scroll that tells of the press and the release that the
/// selector snaps on, and leaves the content to the snap in between.
class MapSelectScroll : public Placed<MapSelectScroll, ScrollView>, public PointerHandler {
public:
    MapSelectScroll();

    Event<> onPress;
    Event<> onRelease;
    /// -1 for the card to the left, 1 to the right.
    Event<int> onStep;

    void OnPointerDown(const PointerEvent&) override { onPress.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onRelease.Raise(); }
    bool OnWheel(float notches) override;

private:
    void Drift(float seconds) override;
};

/// The map selector: one card a town, snapped one at a time to the middle, and a button that enters the
/// middle one while it is open. The lobby's city entry and a map's own button open it.
class MapSelectUI : public UICanvas {
public:
    /// Design pixels.
    static constexpr float kViewportWidth = 900;

    MapSelectUI();

    /// Shows it with the current map in the middle, each card open or locked by its key as it is now.
    void Open();
    void Close();
    /// Enters the middle map.
    void SelectMap();
    /// A map opened while the selector exists.
    void UnlockMap(int index);
    void SnapToNearestElement();
    void SnapToElement(int index);

    int currentMap() const { return model.currentMap; }
    const MapSelectModel& Model() const { return model; }

    Ref<Button> returnBtn;
    Ref<SlabButton> selectBtn;
    Ref<Label> selectMsg;
    Ref<MapSelectScroll> scrollRect;
    std::vector<Ref<MapSelectElementUI>> elements;
    /// One a card, the middle one lit.
    std::vector<Ref<Box>> dots;

private:
    void OnCreate() override;
    void Init();
    void OnPress();
    void SnapTo(float contentX);
    void UpdateSelectStatus();
    float ContentX() const;

    MapSelectModel model;
    Tween snapTween;
};

} // namespace game
