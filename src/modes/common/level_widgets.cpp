/*
 * Builds interface on the main scene's canvases and ties its life to a level's scene. The widgets
 * go through GiveTo, which leaves a small object in the level whose destruction destroys the
 * widget as well. AddTaskLine puts its card on an AddPlayOverlay, so the card shows and hides with
 * play.
 */
#include "modes/common/level_widgets.h"

#include "core/events/event_broker.h"
#include "core/scene/player_controller.h"
#include "engine/ui/group.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

/// Takes an object of another scene with it when it is destroyed.
class WidgetOwner : public Component {
public:
    explicit WidgetOwner(Object& widget) : widget(widget) {}
    void OnDestroy() override {
        // The widget may already be gone, as it belongs to another scene.
        if (widget) widget->Destroy();
    }

private:
    Ref<Object> widget;
};

} // namespace

Object& GiveTo(Scene& level, Object& widget) {
    level.Create(widget.name).Add<WidgetOwner>(widget);
    return widget;
}

Object& AddInputSurface(Scene& level) {
    // The controller and its puzzle input must exist by now; neither pointer is checked.
    Object& puzzleInput = *PlayerController::Instance()->PlayerInteractor[PlayerController::kPuzzleInput];
    return GiveTo(level, AddChild<Blocker>(puzzleInput, "levelInput").Stretch().object);
}

Object& AddPlayOverlay(Scene& level, std::string name) {
    Object& overlay = AddChild(LayerRoot(ScreenLayer::Hud), std::move(name)).Stretch().object;
    // Hidden until the next OnEnterIngameState, so an overlay made after that event stays hidden
    // until it comes again.
    overlay.SetActive(false);
    overlay.SetSiblingIndex(0);
    EventBroker& broker = *EventBroker::Instance();
    broker.OnEnterIngameState.Add(overlay, [&overlay] { overlay.SetActive(true); });
    for (Event<>* over : {&broker.OnExitIngameState, &broker.OnLoadNewLevel}) {
        over->Add(overlay, [&overlay] { overlay.SetActive(false); });
    }
    return GiveTo(level, overlay);
}

void AddTaskLine(Scene& level, std::string text) {
    Slab& card = AddChild<Slab>(AddPlayOverlay(level, "TaskLine"), "card", palette::kPanel, 44, 10)
                     .SetGlossy(false)
                     .Pin(Anchor::Top, kTaskLineOffset)
                     .Sized(kTaskLineSize);
    AddChild<Image>(card, "robot", "characters/robot_head").At(-410, 6).Sized(124, 124);
    AddBody(card, "txtTask", std::move(text), 40).At(66, 4).Sized(800, 116);
}

} // namespace game
