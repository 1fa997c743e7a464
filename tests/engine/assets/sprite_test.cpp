#include "engine/assets/sprite.h"

#include <gmock/gmock.h>

#include "engine/assets/content.h"
#include "platform/log.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

TEST(Sprite, AMissingIndexIsReportedAsMissing) {
    const platform::TempFolder folder;
    const std::string usual = SetContentFolder(folder.Path());
    std::vector<std::string> errors;
    platform::SetLogSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_FALSE(Sprite::Exists("icons/gold"));
    platform::SetLogSink({});
    SetContentFolder(usual);
    EXPECT_THAT(errors, testing::ElementsAre(folder.Path() + "/art/index.txt: cannot be opened"));
}

} // namespace
} // namespace engine
