/*
 * Turns picture keys into small integer ids and answers questions about them from one catalogue,
 * which is built from the art index on first use. Id 0 stands for no picture, the entries of the
 * index come next, and unknown keys are appended behind those. A Sprite holds just its id, so key,
 * size and borders are looked up in the catalogue.
 */
#include "engine/assets/sprite.h"

#include <deque>
#include <fstream>
#include <map>

#include "engine/assets/content.h"
#include "platform/log.h"

namespace engine {
namespace {

struct Entry {
    std::string key;
    Vec2 size{0};
    SliceBorders borders;
};

/// The pictures of the art index, followed by the unknown keys that have been asked for.
struct Catalogue {
    // A deque leaves its elements in place when it grows at the end, so the reference that Key()
    // returns survives later additions.
    std::deque<Entry> entries;
    std::map<std::string, int, std::less<>> ids;
    // With 3 entries in the index this is 4: ids 1 to 3 have a picture, 4 and up are missing.
    int firstMissing = 0;

    Catalogue() {
        // Takes id 0 for the empty key, so that looking it up succeeds without a warning.
        Add({});
        const std::string path = ContentPath("art/index.txt");
        std::ifstream index(path);
        Entry entry;
        while (index >> entry.key >> entry.size.x >> entry.size.y >> entry.borders.left >>
               entry.borders.top >> entry.borders.right >> entry.borders.bottom) {
            Add(entry);
        }
        if (!index.is_open()) {
            platform::LogError("{}: cannot be opened", path);
        } else if (!index.eof()) {
            // Entry 0 is not from the file, so after 2 good lines the size is 3, the line that
            // failed.
            platform::LogError("{}: cannot read line {}", path, entries.size());
        }
        firstMissing = static_cast<int>(entries.size());
    }

    int Add(const Entry& entry) {
        const int id = static_cast<int>(entries.size());
        entries.push_back(entry);
        return ids[entry.key] = id;
    }

    bool HasPicture(int id) const { return id > 0 && id < firstMissing; }
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

} // namespace

Sprite::Sprite(std::string_view key) {
    Catalogue& catalogue = TheCatalogue();
    if (const auto found = catalogue.ids.find(key); found != catalogue.ids.end()) {
        id = found->second;
        return;
    }
    platform::LogWarning("Missing picture: art/{}.svg", key);
    id = catalogue.Add({.key = std::string(key)});
}

bool Sprite::Exists(std::string_view key) {
    const Catalogue& catalogue = TheCatalogue();
    const auto found = catalogue.ids.find(key);
    return found != catalogue.ids.end() && catalogue.HasPicture(found->second);
}

std::vector<std::string> Sprite::MissingKeys() {
    const Catalogue& catalogue = TheCatalogue();
    std::vector<std::string> keys;
    for (size_t i = catalogue.firstMissing; i < catalogue.entries.size(); ++i) {
        keys.push_back(catalogue.entries[i].key);
    }
    return keys;
}

Sprite::operator bool() const {
    return TheCatalogue().HasPicture(id);
}

const std::string& Sprite::Key() const {
    return TheCatalogue().entries[id].key;
}

Vec2 Sprite::Size() const {
    return TheCatalogue().entries[id].size;
}

SliceBorders Sprite::Borders() const {
    return TheCatalogue().entries[id].borders;
}

} // namespace engine
