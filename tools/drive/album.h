#pragma once

#include <filesystem>
#include <string>

namespace game {

class Driver;

/// Keeps a picture of every different view of a run, numbered in the order in which they were met, to be
/// leafed through as a player would meet them. A later run adds to the same folder.
class Album {
public:
    explicit Album(std::filesystem::path folder);

    /// After every frame.
    void Watch(Driver& driver);

private:
    /// Empty if the album has this view already.
    std::string NewFileFor(const std::string& name) const;

    std::filesystem::path folder;
    std::string view;
    std::string file;
    int framesInView = 0;
};

} // namespace game
