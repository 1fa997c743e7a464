#pragma once

#include "services/local/question_popup.h"

namespace game {

/// Asks whether the game may keep its log of play.
class ConsentForm : public QuestionPopup {
public:
    ConsentForm();
};

} // namespace game
