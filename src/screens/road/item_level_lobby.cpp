/*
 * Draws one node of the road as a nut with a number or an emblem on it. Init dresses the node for
 * the player's real stage, and ShowEndgame for a current level that the caller names, as an
 * animation needs. Both go through Dress, which takes picture and tone from LookOf and enlarges
 * the current node.
 */
#include "screens/road/item_level_lobby.h"

#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "progression/level_reward/data_level_reward.h"
#include "screens/kit/kit.h"
#include "screens/road/level_kind.h"

namespace game {
namespace {

struct NodeLook {
    const char* picture;
    /// What the nut is coloured, for its number's outline.
    Color tone;
    /// For a nut that has no picture of its own in the number's place.
    const char* emblem = nullptr;
};

constexpr NodeLook kDone{"lobby/nut_green", palette::kConfirm, "glyphs/check"};
constexpr NodeLook kSelect{"lobby/nut_gold", palette::kGold};
constexpr NodeLook kNormalLock{"lobby/nut_grey", Color::Hex(0x7F89B8)};
constexpr NodeLook kHardSelect{"features/hard_level", palette::kWarning};
constexpr NodeLook kHardLock{"lobby/nut_red", palette::kWarning, "icons/flame"};
constexpr NodeLook kContentSelect{"features/special_level", palette::kPremium};
constexpr NodeLook kContentLock{"lobby/nut_purple", palette::kPremium, "icons/star"};

// `compare` is the level that counts as current. With 12, level 11 is done whatever its kind, 13
// is locked, and 12 is selected, unless a special level 12 stands in front of the ordinary one.
const NodeLook& LookOf(int level, int compare, bool isSpecial) {
    if (level < compare) return kDone;
    if (isSpecial) return level == compare ? kContentSelect : kContentLock;
    // The ordinary level waits behind the special one of the same number.
    if (level == compare && !IsSpecialLevel(level)) return IsHardLevel(level) ? kHardSelect : kSelect;
    return IsHardLevel(level) ? kHardLock : kNormalLock;
}

} // namespace

ItemLevelLobby::ItemLevelLobby() {
    Sized(176, 176);
    visual = AddChild(this, "visual").Stretch().object;
    imgBase = AddChild<Image>(visual, "imgBase").Stretch();
    txtLevel = AddHeading(visual, "txtLevel", "", 62).At(0, 7).Sized(124, 90);
    emblem = AddChild<Image>(visual, "emblem").At(0, 6).Sized(80, 80);
    objGift = AddChild<Image>(visual, "objGift", "chests/gift_purple")
                  .At(84, 52)
                  .Sized(104, 104)
                  .Turned(-10)
                  .object;
}

void ItemLevelLobby::Init(int level, bool isContent) {
    visual->SetActive(level >= 1);
    if (level < 1) return;
    const int current = StageData::DisplayStage();
    // A special node gives up its number, and so does a hard level while it is current, as its
    // picture takes the number's place. A hard level before or after the current one keeps its
    // number.
    Dress(level, current, isContent, !isContent && !(level == current && IsHardLevel(level)));
    // The gift hangs on the ordinary node alone, so a special level of the same number doesn't
    // show it twice, and it goes once the level is done.
    objGift->SetActive(!isContent && level >= current &&
                       PlayerDataManager::dataLevelReward().IsHasReward(level));
}

void ItemLevelLobby::ShowEndgame(int level, int levelCompare, bool isStartAnim) {
    const bool isSpecial = IsShownAsSpecial(level, isStartAnim);
    // Here a hard level goes without its number even when it is not current: level 12 against a
    // current 11 shows the flame.
    Dress(level, levelCompare, isSpecial, !isSpecial && !IsHardLevel(level));
}

void ItemLevelLobby::Bounce() {
    PunchScale(*visual, Vec3(0.25f), 0.5f, 5).Unscaled();
}

void ItemLevelLobby::Dress(int level, int compare, bool isSpecial, bool showsNumber) {
    const NodeLook& look = LookOf(level, compare, isSpecial);
    // Has to agree with LookOf: an ordinary node that waits behind a special one of its number is
    // not current yet.
    const bool isCurrent = level == compare && (isSpecial || !IsSpecialLevel(level));
    // The negative inset lets the current node's picture reach 14 pixels beyond each side.
    imgBase->SetSprite(look.picture).Stretch(isCurrent ? -14 : 0);
    // A Bounce still running would fight with the scale set next.
    KillTweens(visual);
    visual->SetLocalScale(isCurrent ? 1.1f : 1);
    txtLevel->SetText(std::to_string(level)).object.SetActive(showsNumber);
    SetHeadingOutline(*txtLevel, OutlineOn(look.tone));
    emblem->object.SetActive(!showsNumber && look.emblem);
    // Without an emblem the old sprite stays, unseen, because its object has just been switched
    // off.
    if (look.emblem) emblem->SetSprite(look.emblem);
}

} // namespace game
