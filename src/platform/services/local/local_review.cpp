/*
 * Gives each successful request a numbered ticket and opens the store page for a launch that
 * presents the latest one. Both answers come through AnswerLater.
 */
#include <utility>

#include "platform/services/links.h"
#include "platform/services/reachability.h"
#include "platform/services/review.h"
#include "platform/services/service_event.h"
#include "platform/services/service_pump.h"

namespace platform {
namespace {

/// The desktop has no review sheet, so the flow opens the store page when the settings name one.
class LocalReview final : public ReviewService {
public:
    void RequestReviewFlow(std::function<void(ReviewError, ReviewTicket)> done) override {
        AnswerLater([this, done] {
            if (!IsNetworkReachable()) return done(ReviewError::RequestFailed, {});
            // Numbers start at 1, so the zero ticket passed along with RequestFailed does not
            // match.
            validTicket = ReviewTicket(++ticketsIssued);
            done(ReviewError::NoError, *validTicket);
        });
    }

    void LaunchReviewFlow(ReviewTicket ticket, std::function<void(ReviewError)> done) override {
        // Judged at the call, not in the pump, so of two launches in a row with the same ticket
        // only the first is valid. A launch with a wrong ticket empties `validTicket` too.
        const bool valid = std::exchange(validTicket, std::nullopt) == ticket;
        AnswerLater([valid, done] {
            if (valid) {
                ReportServiceEvent({"store", "Review", {}});
                OpenStorePage();
            }
            if (done) done(valid ? ReviewError::NoError : ReviewError::LaunchFailed);
        });
    }

private:
    std::optional<ReviewTicket> validTicket;
    int ticketsIssued = 0;
};

} // namespace

ReviewService& Review() {
    static LocalReview service;
    return service;
}

} // namespace platform
