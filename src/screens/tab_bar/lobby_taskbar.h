#pragma once

#include <array>

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"
#include "screens/router/task_type.h"

namespace game {

class ButtonBottom;

/// The five tabs along the bottom of the full lobby. It switches between their screens, and follows when
/// one of them is opened or closed by other means.
class LobbyTaskbar : public Placed<LobbyTaskbar> {
public:
    LobbyTaskbar();

    /// A tap on a tab.
    void OnSelectCurrentTask(TaskType task);
    /// The task's screen is being opened from somewhere else.
    void OnChangeUITask(TaskType task);

    TaskType CurrentTask() const { return currentTask; }
    ButtonBottom& Tab(TaskType task) const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    /// Hides the bar, and closes the page that is open.
    void LeaveLobby();
    /// With `isSpecial` the marker goes home without sliding.
    void ChangeTab(TaskType old, TaskType current, bool isSpecial);
    void CloseTask(TaskType task);
    void OpenTask(TaskType task);
    void ActiveLeft(TaskType typeTask);
    void Arrange();

    Ref<Rect> bar;
    Ref<Rect> imgChoose;
    /// Indexed by TaskType.
    std::array<Ref<ButtonBottom>, 5> btnAnim;
    TaskType currentTask = TaskType::Lobby;
};

} // namespace game
