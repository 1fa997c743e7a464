/*
 * Collects the entries and runs one of them from an empty start to a picture and a list of faults.
 * Entries register themselves through their constructor into the list behind All. Exhibit then
 * starts the game by way of StartInLobby, calls the entry's `open`, waits, draws and inspects.
 * Logged errors, exceptions and layout faults all end in the same list, and an empty list means
 * that the entry passed.
 */
#include "gallery/gallery.h"

#include "drive/popups.h"
#include "engine/assets/sprite.h"
#include "engine/ui/inspect.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

// An item at least as wide as the window may be cut off, as backgrounds are: at a width of 1080 a
// clipped item of 1100 passes and one of 400 is reported, unless it is in a scroll view. Text that
// overflows is reported in either case.
void FindFaults(platform::ScreenSize size, std::vector<std::string>& faults) {
    for (const UiItem& item : InspectUi()) {
        const bool isBackdrop = item.size.x >= size.width;
        if (item.overflows) faults.push_back(fmt::format("\"{}\" does not fit {}", item.text, item.path));
        if (item.clipped && !item.inScrollView && !isBackdrop) faults.push_back(item.path + " is cut off");
    }
    for (const std::string& key : Sprite::MissingKeys()) faults.push_back("there is no picture " + key);
}

} // namespace

// The object keeps nothing itself. Names have to be unique across the gallery, because pictures
// and data folders are named after them.
GalleryEntry::GalleryEntry(Definition definition) {
    All().push_back(std::move(definition));
}

std::vector<GalleryEntry::Definition>& GalleryEntry::All() {
    // Being local, the list is created at the first call, so entries in any source file can
    // register during static initialisation, whatever order the files come in.
    static std::vector<Definition> entries;
    return entries;
}

void SavePlausiblePlayer(int level) {
    using platform::Preferences;
    Preferences::SetInt("DisplayStage", level);
    // The level reached is not yet passed: level 19 stores 18, and level 1 stores 0.
    Preferences::SetInt("StagePass", level - 1);
    Preferences::SetInt("GOLD", 1240);
    Preferences::SetInt("TOKEN", 12);
}

void StartInLobby(Driver& driver, const GalleryEntry::Definition& entry) {
    SavePlausiblePlayer(entry.level);
    // Runs after the plausible player is saved, so an entry can overwrite any of it, and before
    // Start, so the game reads the result.
    if (entry.prepare) entry.prepare();
    driver.Start();
    HidePopups(driver);
}

std::vector<std::string> Exhibit(const GalleryEntry::Definition& entry, platform::ScreenSize size,
                                 const std::string& dataFolder, const std::string& picture) {
    std::vector<std::string> faults;
    // Installed before the driver exists, so that errors logged during the start count too. The
    // sink refers to the local `faults` and has to be removed before this function returns.
    platform::SetLogSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) faults.emplace_back(line);
    });
    try {
        Driver driver({.dataFolder = dataFolder, .size = size});
        StartInLobby(driver, entry);
        if (entry.open) entry.open(driver);
        driver.Wait(entry.settle);
        if (!picture.empty()) driver.Shot(picture);
        // Inspects the live interface, so it has to come before Quit.
        FindFaults(size, faults);
        driver.Quit();
    } catch (const std::exception& failure) {
        // Whatever was found before the exception stays in the list, so a script that breaks off
        // still reports its earlier errors.
        faults.emplace_back(failure.what());
    }
    platform::SetLogSink({});
    return faults;
}

} // namespace game
