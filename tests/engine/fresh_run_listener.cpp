#include <gtest/gtest.h>

#include "engine/fresh_run.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/services/service_event.h"
#include "platform/services/service_pump.h"
#include "platform/storage/storage.h"
#include "seed/fixed_seed.h"

namespace {

// Every test of the engine starts as the first test of a process would, whatever ran before it and in
// whatever order: the scenes, clocks, worlds and the shared numbers are put back after each.
class FreshRun final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        platform::Random::Shared().Seed(tests::kSharedSeed);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        engine::StartFreshRun();
        platform::Clock::FollowSystem();
        platform::ForgetWaitingAnswers();
        platform::CloseStorage();
        // Taps that a test set on what it held.
        platform::SetLogSink({});
        platform::SetServiceEventTap({});
    }
};

const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
    return true;
}();

} // namespace
