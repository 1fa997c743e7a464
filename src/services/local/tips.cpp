#include "services/local/tips.h"

#include "engine/assets/json.h"

namespace game {
namespace {

std::vector<Tip> LoadTips() {
    const Json table = Json::Load("tables/tips.json");
    std::vector<Tip> tips;
    for (const Json& tip : table.Items()) {
        tips.push_back({Sprite(tip["picture"].String()), tip["title"].String(), tip["text"].String()});
    }
    if (tips.empty()) table.Fail("there are no tips");
    return tips;
}

} // namespace

const Tip& NextTip() {
    static const std::vector<Tip> tips = LoadTips();
    static size_t shown = 0;
    return tips[shown++ % tips.size()];
}

} // namespace game
