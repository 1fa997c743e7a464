#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace game {

/// Starts the platform's review with no question before it and no waiting screen.
class ReviewInAppController : public Component {
public:
    /// `onError` may be empty; it runs if the review is refused.
    void ShowReview(std::function<void()> onError);
};

} // namespace game
