/*
 * Reads the special screws of the campaigns from JSON once, on the first request, and looks them
 * up by level or by kind. Read turns the unlock levels of the rows into adjoining spans, which
 * both GetScrewSpecial overloads search through LastMatch. The list of campaigns and the list of
 * screws in each must hold at least one entry, since the fallbacks take the first.
 */
#include "progression/new_screws/data_screw_special.h"

#include <climits>

#include "core/config/constants.h"
#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"

namespace game {
namespace {

std::vector<DataScrewSpecial> LoadCampaigns() {
    const Json list = Json::Load("tables/special_screws.json")["campaigns"];
    std::vector<DataScrewSpecial> campaigns;
    for (const Json& campaign : list.Items()) campaigns.push_back(DataScrewSpecial::Read(campaign));
    if (campaigns.empty()) list.Fail("expected at least one campaign");
    return campaigns;
}

template <class Predicate>
const ScrewSpecial& LastMatch(const std::vector<ScrewSpecial>& screws, Predicate matches) {
    // Searching from the back lets the last row win when a kind appears twice. Spans of levels
    // don't overlap, so there the direction makes no difference.
    const auto found = std::find_if(screws.rbegin(), screws.rend(), matches);
    return found == screws.rend() ? screws.front() : *found;
}

} // namespace

const DataScrewSpecial& PlayerDataManager::DataScrewSpecial() {
    static const auto campaigns = LoadCampaigns();
    // A negative setting becomes a huge size_t, so it falls back to campaign 0 just as one past
    // the end does.
    const auto index = static_cast<size_t>(Constants::STAGE_DATA_CONFIG());
    return campaigns[index < campaigns.size() ? index : 0];
}

DataScrewSpecial DataScrewSpecial::Read(const Json& campaign) {
    DataScrewSpecial data;
    for (const Json& row : campaign["screws"].Items()) {
        row.AllowOnly({"type", "unlock", "name", "picture", "lessonPicture", "lesson"});
        // Unlocks of 5 and 12 give the spans 1 to 5 and 6 to 12. The upper bound leaves room for
        // adding 1 to an unlock level without overflow.
        data.ListScrewSpecial.push_back({.levelCap = data.CapLevel,
                                         .levelUnlock = row["unlock"].IntIn(data.CapLevel + 1, INT_MAX - 1),
                                         .typeScrewUnlock = row["type"].Enum<TypeScrew>(),
                                         .nameScrew = row["name"].String(),
                                         .spriteScrew = row["picture"].String(),
                                         .lessonPicture = row["lessonPicture"].String(),
                                         .lesson = row["lesson"].String()});
        data.CapLevel = data.ListScrewSpecial.back().levelUnlock;
    }
    if (data.ListScrewSpecial.empty()) campaign["screws"].Fail("expected at least one screw");
    return data;
}

const ScrewSpecial& DataScrewSpecial::GetScrewSpecial(int level) const {
    return LastMatch(ListScrewSpecial, [level](const ScrewSpecial& screw) {
        return screw.levelCap < level && level <= screw.levelUnlock;
    });
}

const ScrewSpecial& DataScrewSpecial::GetScrewSpecial(TypeScrew typeScrew) const {
    return LastMatch(ListScrewSpecial,
                     [typeScrew](const ScrewSpecial& screw) { return screw.typeScrewUnlock == typeScrew; });
}

} // namespace game
