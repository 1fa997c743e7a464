#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// A popup with a loud yes and a quiet no.
class QuestionPopup : public UICanvas {
public:
    void Ask(std::function<void(bool yes)> onAnswer);

protected:
    /// The buttons take the bottom 330 design pixels of the board.
    void AddAnswers(Panel& board, const std::string& yes, const std::string& no);
    virtual void Answer(bool yes);

    Ref<Button> btnYes;
    Ref<Button> btnNo;

private:
    std::function<void(bool)> answered;
};

} // namespace game
