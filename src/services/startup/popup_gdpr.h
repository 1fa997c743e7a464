#pragma once

#include "services/local/consent_form.h"

namespace game {

/// The consent form for a build with no consent service: it keeps the answer in the preferences itself.
class PopupGDPR final : public ConsentForm {
public:
    /// Whether it was ever shown; if not, it is shown now.
    bool IsChecked();
    void OnClickAgree() { Answer(true); }
    void OnClikNoAgree() { Answer(false); }

private:
    void Answer(bool agreed) override;
};

} // namespace game
