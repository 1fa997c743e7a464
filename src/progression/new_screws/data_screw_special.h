#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "puzzle/board/screw_kinds.h"

namespace engine {
class Json;
}

namespace game {

/// A kind of screw that the campaign brings in, and the levels that lead up to it.
struct ScrewSpecial {
    /// The wins of the levels after `levelCap`, up to `levelUnlock`, count toward it. It is in the next
    /// level.
    int levelCap = 0;
    int levelUnlock = 0;
    TypeScrew typeScrewUnlock = TypeScrew::PlusCircle;
    std::string nameScrew;
    Sprite spriteScrew;
    /// How it works, in a picture and in words.
    Sprite lessonPicture;
    std::string lesson;
};

/// The special screws of one campaign, in the order they come: an entry of tables/special_screws.json.
struct DataScrewSpecial {
    /// Never empty, and each starts where the one before it ends.
    std::vector<ScrewSpecial> ListScrewSpecial;
    /// The last level that counts toward a screw.
    int CapLevel = 0;

    // Both give the first screw when none matches.

    /// The screw that a win of this level counts toward.
    const ScrewSpecial& GetScrewSpecial(int level) const;
    const ScrewSpecial& GetScrewSpecial(TypeScrew typeScrew) const;

    static DataScrewSpecial Read(const Json& campaign);
};

} // namespace game
