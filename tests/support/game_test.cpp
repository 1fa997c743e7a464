/*
 * Runs the game for a test and turns whatever goes wrong into a test failure. The driver is
 * created on first use and lives until the run is quit, and commands, waits and screen lookups
 * throw a DriverError when they cannot be met. Logged errors reach the test through the sink that
 * the constructor installs. Separate runs fork this process, so they have to come before the
 * driver exists.
 */
#include "support/game_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "drive/command.h"
#include "engine/fresh_run.h"

namespace game {

GameTest::GameTest() {
    if (const char* album = std::getenv("QUARTERTURN_ALBUM")) options.albumFolder = album;
    platform::SetLogSink([this](platform::LogLevel level, std::string_view message) {
        if (level == platform::LogLevel::Error && !expectsErrors) {
            // Marks the test as failed without stopping it, so the game plays on after the error.
            ADD_FAILURE() << "The game logged an error: " << message;
        } else {
            if (level == platform::LogLevel::Error) expectedErrors.emplace_back(message);
            fmt::print(stderr, "{}\n", message);
        }
    });
}

GameTest::~GameTest() {
    // Quits while the sink is still in place, so errors logged on the way out count too.
    QuitRun();
    platform::SetLogSink(nullptr);
}

Driver& GameTest::Game() {
    // The options are read only here; a change made later takes effect after QuitRun.
    if (!driver) driver.emplace(options);
    return *driver;
}

void GameTest::QuitRun() {
    if (!driver) return;
    driver->Quit();
    driver.reset();
    // What the engine keeps for the whole process, such as a freeze that the run ended under, goes with it.
    engine::StartFreshRun();
}

Json GameTest::Do(std::string_view command) {
    const Json answer = Execute(Game(), command);
    if (!answer["ok"].Bool()) throw DriverError(fmt::format("{}: {}", command, answer["error"].String()));
    return answer;
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    if (!Game().WaitUntil(condition, timeoutSeconds))
        throw DriverError("waited in vain; " + DescribeScreen());
}

void GameTest::WaitForScreen(std::string_view className, double timeoutSeconds) {
    Do(fmt::format("until {} {}", className, timeoutSeconds));
}

void GameTest::WaitForScreenGone(std::string_view className, double timeoutSeconds) {
    if (!Game().WaitUntil([className] { return !IsScreenShown(className); }, timeoutSeconds)) {
        throw DriverError(fmt::format("{} did not go; {}", className, DescribeScreen()));
    }
}

std::string GameTest::TextOf(std::string_view name) const {
    const std::optional<UiItem> item = FindItem(name);
    if (!item) throw DriverError(fmt::format("'{}' is not visible; {}", name, DescribeScreen()));
    return item->text;
}

std::vector<std::string> GameTest::TakeEvents(std::string_view service) {
    std::vector<std::string> names;
    for (const platform::ServiceEvent& event : Game().TakeEvents()) {
        if (event.service == service) names.push_back(event.name);
    }
    return names;
}

void GameTest::Shot(std::string_view name) {
    // The link leads to the running program, so the folder does not depend on the working
    // directory.
    const auto shots = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shots";
    std::filesystem::create_directories(shots);
    Game().Shot(shots / fmt::format("{}.png", name));
}

void GameTest::InSeparateRun(const std::function<void()>& play, Ending ending) {
    if (driver) throw DriverError("separate runs must come before this process uses the game");
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            Game();
            play();
            if (ending == Ending::Quit) Game().Quit();
        } catch (const std::exception& fault) {
            ADD_FAILURE() << fault.what();
        }
        std::fflush(nullptr);
        // Leaves without running destructors, so the child does not delete the data folder that
        // the parent still needs. Buffers are not flushed either, hence the call above. A failed
        // ASSERT only returns from `play`, and HasFailure passes it on as the exit status.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    // If the fork fails, status is still 0 and the second message is used.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw DriverError(WIFSIGNALED(status) ? "a separate run crashed"
                                              : "a separate run failed, as shown above");
    }
}

} // namespace game
