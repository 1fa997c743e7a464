#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "drive/driver.h"
#include "drive/game_view.h"
#include "drive/ui_search.h"
#include "platform/storage/preferences.h"
#include "platform/temp_folder.h"

namespace game {

using platform::Preferences;

/// Plays the real game on a fresh data folder. A step that cannot be done ends the test with a message
/// that says what was on the screen, and so does any error in the game's log fail it.
///
///     TEST_F(ShopTest, OpensFromTheLobby) {
///         Preferences::SetInt("DisplayStage", 12);
///         Start();
///         Tap("btnShop");
///         WaitForScreen("ShopIap");
///     }
class GameTest : public testing::Test {
protected:
    enum class Ending { Quit, Kill };

    GameTest();
    ~GameTest() override;

    /// Opens the data folder when first asked for, with `options` as they are then. Preferences set
    /// before that are carried over.
    Driver& Game();
    void Start() { Game().Start(); }
    /// Quits this run of the game on its data folder; the next use of the game starts another in the same
    /// process, as a test program that runs several tests does.
    void QuitRun();
    /// Any line that quarterturn-drive takes, such as "service ads none"; it must succeed.
    Json Do(std::string_view command);

    /// By caption or name, as ui_search.h describes; waits for the button to come within reach.
    void Tap(std::string_view button) { Click(Game(), button); }
    void Wait(double seconds) { Game().Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 15);
    void WaitForScreen(std::string_view className, double timeoutSeconds = 15);
    void WaitForScreenGone(std::string_view className, double timeoutSeconds = 15);

    /// Whether a text or a button of that name can be seen.
    bool Sees(std::string_view name) const { return FindItem(name).has_value(); }
    std::string TextOf(std::string_view name) const;
    /// The names of one service's events since the last call; those of other services are dropped.
    std::vector<std::string> TakeEvents(std::string_view service);

    /// Saves shots/NAME.png beside the test program.
    void Shot(std::string_view name);

    /// One whole run of the game in a child process, on this test's data folder. Call it as often as
    /// needed, before this process first uses the game itself. Only the data folder comes back from it.
    void InSeparateRun(const std::function<void()>& play, Ending ending = Ending::Quit);

    platform::TempFolder folder;
    DriverOptions options{.dataFolder = folder.Path()};
    /// Set it in a test that provokes errors on purpose.
    bool expectsErrors = false;
    /// The error lines that the game logged while they were expected.
    std::vector<std::string> expectedErrors;

private:
    std::optional<Driver> driver;
};

} // namespace game
