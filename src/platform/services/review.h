#pragma once

#include <functional>

#include "platform/enum_names.h"

namespace platform {

NAMED_ENUM(ReviewError, NoError, RequestFailed, LaunchFailed);

/// Leave to show the review flow once.
enum class ReviewTicket : int {};

/// Lets the player rate the game.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(std::function<void(ReviewError, ReviewTicket)> done) = 0;
    /// `done` may be empty.
    virtual void LaunchReviewFlow(ReviewTicket ticket, std::function<void(ReviewError)> done) = 0;
};

ReviewService& Review();

} // namespace platform
