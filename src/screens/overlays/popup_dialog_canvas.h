#pragma once

#include "core/scene/singleton.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Tells the player why no video plays. It stays until it is dismissed.
class PopupDialogCanvas : public Singleton<PopupDialogCanvas> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/PopupDialogCanvas"};

    PopupDialogCanvas();

    /// "No Video!" shows the panel of that name, and any other text the one about the connection.
    void Show(std::string_view txt);
    /// Quietly: it is also the state the popup is made in, which the button that asked for it has sounded.
    void Hide();

    bool isShow = false;
    Ref<Button> btnClose;

private:
    void OnCreate() override;

    Ref<Object> objNoVideo;
    Ref<Object> objNoInternet;
};

} // namespace game
