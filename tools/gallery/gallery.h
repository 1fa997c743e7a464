#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace game {

/// One picture of the gallery. Declare each as a constant in the file of its feature under entries/:
///
///     const GalleryEntry settings({.name = "UISetting", .open = [](Driver&) { ... }});
struct GalleryEntry {
    struct Definition {
        std::string name;
        /// The level that the player has reached.
        int level = 36;
        /// Writes saved state before the game starts.
        std::function<void()> prepare;
        /// Brings the screen up, from a lobby whose own popups have been dismissed.
        std::function<void(Driver&)> open;
        /// Seconds for its opening animation, before the picture is taken.
        double settle = 2;
    };

    explicit GalleryEntry(Definition definition);

    static std::vector<Definition>& All();
};

/// Stores the progress and the purse of somebody who has come as far as this level.
void SavePlausiblePlayer(int level);

/// Starts the game as the entry asks, as far as the moment for its `open`.
void StartInLobby(Driver& driver, const GalleryEntry::Definition& entry);

/// Runs the game in this process and draws the entry into a PNG file, if one is named. Returns what is wrong
/// with it.
std::vector<std::string> Exhibit(const GalleryEntry::Definition& entry, platform::ScreenSize size,
                                 const std::string& dataFolder, const std::string& picture);

} // namespace game
