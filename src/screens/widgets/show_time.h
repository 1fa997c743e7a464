#pragma once

#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Keeps a label showing a prefix and the time left until the next daily reward, at midnight UTC.
class ShowTime : public Component {
public:
    explicit ShowTime(Label& txtTime);

    /// The label is shown only if `show` is set.
    void Init(std::string prefix, bool show);

private:
    void OnUpdate() override;

    Ref<Label> txtTime;
    std::string strBonus;
    bool isShowTime = false;
};

} // namespace game
