#include "engine/assets/sprite.h"

#include <gmock/gmock.h>

#include "engine/assets/content.h"
#include "platform/log.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

TEST(Sprite, AMissingIndexIsReportedAsMissing) {
    // The index is read once a run, so the test reads it in a run of its own: this program started anew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const platform::TempFolder folder;
    const auto readEmptyFolder = [&] {
        SetContentFolder(folder.Path());
        std::vector<std::string> errors;
        platform::SetLogSink([&](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) errors.emplace_back(line);
        });
        const bool found = Sprite::Exists("icons/gold");
        platform::SetLogSink({});
        const bool reported = errors == std::vector{folder.Path() + "/art/index.txt: cannot be opened"};
        std::filesystem::remove_all(folder.Path()); // exit leaves it standing
        std::exit(!found && reported ? 0 : 1);
    };
    EXPECT_EXIT(readEmptyFolder(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
