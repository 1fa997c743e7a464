#pragma once

#include "core/scene/singleton.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Blocks all input while the game waits for an outside service, but never for longer than a time-out.
class WaitingCanvas : public Singleton<WaitingCanvas> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/WaitingCanvas"};

    WaitingCanvas();

    /// After `timeout` seconds of real time it hides itself and runs the action, if there is one.
    void Show(std::string txt, std::function<void()> timeoutAction, float timeout);
    void Hide();

    bool isShow = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> text;
    Ref<Object> spinner;
    Timer timeOutDisposable;
};

} // namespace game
