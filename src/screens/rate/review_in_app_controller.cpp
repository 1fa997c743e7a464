/*
 * Requests a ticket and launches the review with it, or on an error runs the caller's action and
 * logs the reason. The launch gets an empty callback, so `onError` hears only of a failed request.
 */
#include "screens/rate/review_in_app_controller.h"

#include "platform/services/review.h"
#include "services/while_alive.h"

namespace game {

void ReviewInAppController::ShowReview(std::function<void()> onError) {
    const auto answered = [onError = std::move(onError)](platform::ReviewError error,
                                                         platform::ReviewTicket ticket) {
        if (error == platform::ReviewError::NoError) return platform::Review().LaunchReviewFlow(ticket, {});
        if (onError) onError();
        LogInfo("Erro Review Inapp {}", EnumName(error));
    };
    platform::Review().RequestReviewFlow(WhileAlive(this, answered));
}

} // namespace game
