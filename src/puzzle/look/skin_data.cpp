/*
 * Reads the looks of screws, backgrounds and panels from one JSON table and hands them out as
 * shared, read-only lists. Each of these lists is built on its first request and kept in a static,
 * so references to it stay valid and later edits to the table go unnoticed while the program runs.
 * Rows are appended in table order, so moving or removing one changes which look a stored id
 * means.
 */
#include "puzzle/look/skin_data.h"

#include "core/player/player_data_manager.h"
#include "core/rewards/reward_types.h"
#include "engine/assets/json.h"

namespace game {
namespace {

constexpr int kStarLobes = 5;

Json Table(std::string_view kind) {
    const Json list = Json::Load("tables/board_skins.json")[kind];
    if (list.Size() == 0) list.Fail("expected at least one skin");
    return list;
}

// Passes the defaults of ItemScrewData as fallbacks, so a row needs to state only what differs. An
// "icon" is accepted but not kept.
ItemScrewData ReadScrew(const Json& row) {
    row.AllowOnly({"name", "icon", "lobes", "dip", "pinch", "dome", "gloss", "recess", "trim"});
    ItemScrewData skin;
    skin.name = row["name"].String();
    // Leaving the key out is the only way to keep 0, which the range refuses. With the next check,
    // 3, 4 and 6 to 12 pass and 5 fails.
    if (row.Has("lobes")) skin.lobes = row["lobes"].IntIn(3, 12);
    if (skin.lobes == kStarLobes) row["lobes"].Fail("five points are the mark of a star screw");
    skin.dip = row["dip"].Float(skin.dip);
    skin.pinch = row["pinch"].Float(skin.pinch);
    skin.dome = row["dome"].Float(skin.dome);
    skin.gloss = row["gloss"].Float(skin.gloss);
    skin.recess = row["recess"].Enum(skin.recess);
    if (row.Has("trim")) skin.trim = row["trim"].AsColor();
    return skin;
}

std::vector<PictureSkin> ReadPictures(std::string_view kind) {
    std::vector<PictureSkin> skins;
    for (const Json& row : Table(kind).Items()) {
        row.AllowOnly({"name", "icon", "picture"});
        if (!Sprite::Exists(row["picture"].String())) row["picture"].Fail("there is no such picture");
        skins.push_back({row["name"].String(), row["picture"].String()});
    }
    return skins;
}

} // namespace

const ScrewData& ScrewData::Get() {
    static const ScrewData data = [] {
        ScrewData read;
        for (const Json& row : Table("screws").Items()) read.Datas.push_back(ReadScrew(row));
        return read;
    }();
    return data;
}

const ScrewData& PlayerDataManager::ScrewData() {
    // The qualifier is needed: inside this class the bare name finds this method instead of the
    // type.
    return game::ScrewData::Get();
}

const SkinData& PlayerDataManager::BarData() {
    static const SkinData none; // Bars take their shapes from the level.
    return none;
}

int EquippedScrewSkin() {
    // The id is not checked against the table here, so a caller that indexes with it must do so.
    return PlayerDataManager::GetIdEquip(TypeEquipment::BOLT);
}

const std::vector<PictureSkin>& BackgroundSkins() {
    static const std::vector<PictureSkin> skins = ReadPictures("backgrounds");
    return skins;
}

const std::vector<PictureSkin>& PanelSkins() {
    static const std::vector<PictureSkin> skins = ReadPictures("panels");
    return skins;
}

} // namespace game
