/*
 * Turns a gift record into a picture and a short text without changing any state. GiftIcon takes
 * its sprites partly from the shared DataTexture and partly from fixed asset paths. GiftText
 * decides for each kind whether `amount` or `duration` is the number to show, and passes minutes
 * on to MinutesText. Both answer with an empty value when they have nothing for a kind, so callers
 * need no separate test beforehand.
 */
#include "progression/rewards/gift_look.h"

#include <algorithm>

#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"
#include "puzzle/boosters/booster.h"

namespace game {
namespace {

std::string MinutesText(float minutes, GiftWording wording) {
    // Under an hour the float is written as it is, so 30.5 keeps its fraction.
    if (minutes < 60) return fmt::format("+{}m", minutes);
    // From an hour up, the fraction of a minute is dropped: 90.5 becomes 90 and reads "+1h30m".
    const int whole = static_cast<int>(minutes);
    // Only full hours in the plain wording lose their minutes; 90 keeps them in both wordings.
    if (whole % 60 == 0 && wording == GiftWording::Plain) return fmt::format("+{}h", whole / 60);
    return fmt::format("+{}h{}m", whole / 60, whole % 60);
}

} // namespace

Sprite GiftIcon(const DataElementGift& gift) {
    const DataTexture& icons = PlayerDataManager::DataTexture();
    // The list is indexed by the value of the enum, so its order has to follow Booster. A booster
    // without an entry makes at() throw instead of giving a wrong picture.
    const auto booster = [&icons](Booster kind) { return icons.ListIconBoosters.at(static_cast<int>(kind)); };
    // For the skin kinds `amount` is a skin id, not a count. A negative one is raised to 0 before
    // the lookup; the other kinds ignore this value.
    const int skin = std::max(gift.amount, 0);
    switch (gift.type) {
        case TypeGift::GOLD:
            return icons.IconCoinLuckyWheel;
        case TypeGift::TOKEN:
            return icons.IconToken;
        case TypeGift::SEMI_TOKEN:
            return icons.IconSemiToken;
        case TypeGift::PIGGY_EARN:
            return icons.IconPiggyEarn;
        case TypeGift::BREAK_OFF_BROX:
            return icons.IconBreakOff;
        case TypeGift::ADD_HOLE_BROX:
            return icons.IconAddHole;
        case TypeGift::ADD_BLOCK_BROX:
            return icons.IconAddBlock;
        case TypeGift::REMOVEPIN:
            return booster(Booster::RemovePin);
        case TypeGift::REPLAY:
            return booster(Booster::Hint);
        case TypeGift::UNDO:
            return booster(Booster::Undo);
        case TypeGift::ADDHOLE:
            return booster(Booster::AddHole);
        // Both kinds share the picture of the one booster.
        case TypeGift::BREAK_OFF:
        case TypeGift::AUTO_BREAK_OFF:
            return booster(Booster::BreakOff);
        case TypeGift::REMOVE_ADS:
            return icons.IconNoAds;
        case TypeGift::TIME_BONUS:
            return icons.IconTimeBonusPermanent;
        case TypeGift::TIME_BONUS_SECOND:
            return icons.IconTimeBonus;
        case TypeGift::TIME_IMMORTAL:
            return icons.IconImmortal;
        case TypeGift::BOLT:
            return icons.GetIconBolt(skin);
        case TypeGift::BG:
            return icons.GetIconBG(skin);
        case TypeGift::PANEL:
            return icons.GetIconPanel(skin);
        case TypeGift::COMBO_BOX_1:
            return icons.BoxReward_1;
        case TypeGift::COMBO_BOX_2:
            return icons.BoxReward_2;
        case TypeGift::COMBO_BOX_3:
            return icons.BoxReward_3;
        case TypeGift::COMBO_BOX_4:
            return icons.BoxReward_4;
        case TypeGift::COMBO_BOX_5:
            return icons.BoxReward_5;
        case TypeGift::CHEST:
            // From here on most kinds have a fixed asset path, so a renamed asset has to be
            // changed here too.
            return "chests/wood";
        case TypeGift::X2_DAILY_REWARD:
            return "gifts/x2_daily_reward";
        case TypeGift::HAT:
            return "gifts/hat";
        case TypeGift::PET:
            return "gifts/pet";
        case TypeGift::PIG1:
            return "piggy/level_1";
        case TypeGift::PIG2:
            return "piggy/level_2";
        case TypeGift::PIG3:
            return "piggy/level_3";
        case TypeGift::DAILY_EXTRA:
            return "gifts/daily_extra";
        case TypeGift::DAILY_EXTRA_SEMI:
            return "gifts/daily_extra_semi";
        case TypeGift::PREMIUM_PATH:
            return "gifts/premium_path";
        // NONE is listed and there is no default, which lets a compiler that checks switches over
        // enums point out a newly added kind.
        case TypeGift::NONE:
            break;
    }
    return {};
}

std::string GiftText(const DataElementGift& gift, GiftWording wording) {
    switch (gift.type) {
        case TypeGift::GOLD:
        case TypeGift::TOKEN:
        case TypeGift::SEMI_TOKEN:
        case TypeGift::PIGGY_EARN:
        case TypeGift::BREAK_OFF_BROX:
        case TypeGift::ADD_HOLE_BROX:
        case TypeGift::ADD_BLOCK_BROX:
        case TypeGift::REMOVEPIN:
        case TypeGift::UNDO:
        case TypeGift::ADDHOLE:
        case TypeGift::BREAK_OFF:
        case TypeGift::AUTO_BREAK_OFF:
            return fmt::format("+{}", gift.amount);
        case TypeGift::REMOVE_ADS:
            return wording == GiftWording::Plain ? fmt::format("{} day", gift.duration)
                                                 : fmt::format("+{}d", gift.duration);
        // The text shows the size of the bonus from `amount`; how many days it lasts is in
        // `duration` and is not mentioned.
        case TypeGift::TIME_BONUS:
            return fmt::format("+{}% play time", gift.amount);
        case TypeGift::TIME_BONUS_SECOND:
            return fmt::format("+{}s", gift.amount);
        // Reads `duration`, although GrantPlainGift pays `amount`. The two agree for gifts read
        // through gift_table.cpp, which rejects a difference.
        case TypeGift::TIME_IMMORTAL:
            return MinutesText(gift.duration, wording);
        case TypeGift::BOLT:
            return "New screw";
        case TypeGift::BG:
            return "New background";
        case TypeGift::PANEL:
            return "New panel";
        default:
            return {};
    }
}

} // namespace game
