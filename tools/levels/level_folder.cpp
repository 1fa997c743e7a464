/*
 * Maps level numbers to the files of the content folder and loads them.
 */
#include "levels/level_folder.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/json.h"

namespace levels {
namespace {

using namespace game;

std::string FileOf(int number) {
    return fmt::format("levels/Level{}.json", number);
}

} // namespace

std::string LevelPath(int number) {
    return ContentPath(FileOf(number));
}

std::vector<int> LevelNumbers() {
    // The set puts the numbers in rising order, whatever order the folder is listed in.
    std::set<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath("levels"))) {
        if (int number = 0; std::sscanf(entry.path().filename().c_str(), "Level%d.json", &number) == 1)
            numbers.insert(number);
    }
    return {numbers.begin(), numbers.end()};
}

bool IsOfAnotherMode(int number) {
    // A missing file answers false, which lets a level be generated for the first time.
    return ContentExists(FileOf(number)) && !BoardKindOf(Json::Load(FileOf(number))["mode"].String());
}

LevelFile LoadLevel(int number) {
    return ParseLevel(fmt::format("Level{}", number), Json::Load(FileOf(number)));
}

} // namespace levels
