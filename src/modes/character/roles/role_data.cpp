/*
 * Turns the role table's JSON into one entry per role and keeps the result for the rest of the
 * run. Parse walks the roles and hands each one's object to ReadData, which picks the data class
 * by "kind", refuses stray keys, reads the shared fields through ReadBase and then its own. Wrong
 * input ends in Fail, which throws, so the code after a check can rely on it. All loads the file
 * on first use, and Find looks up in that map.
 */
#include "modes/character/roles/role_data.h"

#include "engine/assets/json.h"

namespace game {
namespace {

constexpr const char* kFile = "tables/character_roles.json";

// The fallback goes through the same check as a written value, so it must be above 0 too. A
// written 0 fails here but passes NotNegative.
float Positive(const Json& value, float absent) {
    const float number = value.Float(absent);
    if (number <= 0) value.Fail("must be above 0");
    return number;
}

float NotNegative(const Json& value, float absent) {
    const float number = value.Float(absent);
    if (number < 0) value.Fail("must not be below 0");
    return number;
}

void ReadBase(const Json& json, RoleData& data) {
    for (const Json& skill : json["skill"].OptionalItems()) data.skill.push_back(skill.Enum<Skill>());
    data.speed = NotNegative(json["speed"], 0);
    data.turningSpeed = NotNegative(json["turningSpeed"], 0);
    data.maxHP = NotNegative(json["maxHP"], 0);
    data.ultiSpeed = NotNegative(json["ultiSpeed"], 0);
    data.hearingRadius = NotNegative(json["hearingRadius"], 0);
    for (const Json& id : json["listIdWeaponRandom"].OptionalItems())
        data.listIdWeaponRandom.push_back(id.Int());
}

std::shared_ptr<const RoleData> ReadData(const Json& json) {
    const std::string kind = json["kind"].String();
    // The keys every kind may have. "figure" and "weapon" are not read here, but Parse takes them
    // from the same object, so they must be allowed.
    std::vector<std::string_view> keys = {
        "kind",         "figure", "weapon",    "skill",         "speed",
        "turningSpeed", "maxHP",  "ultiSpeed", "hearingRadius", "listIdWeaponRandom"};
    // Adds the kind's own keys, then checks the whole object. Each branch calls it before reading,
    // so a misspelt key is reported instead of quietly leaving a default: "fov" on a gun fails
    // with "is not a member of gun".
    const auto allow = [&](std::initializer_list<std::string_view> more) {
        keys.insert(keys.end(), more);
        for (const auto& [key, value] : json.Members()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                json[key].Fail("is not a member of " + kind);
        }
    };
    if (kind == "cone") {
        allow({"fov", "viewDistance", "rayCount", "attackRangeScale", "coolDownInterval", "damage"});
        auto data = std::make_shared<ConeFOVData>();
        ReadBase(json, *data);
        // The fallback is the value the new object already holds, so the defaults live in the
        // class alone: a cone without "fov" gets 75.
        data->fov = Positive(json["fov"], data->fov);
        // A full circle is allowed: 360 passes, 361 fails.
        if (data->fov > 360) json["fov"].Fail("must be at most 360 degrees");
        data->viewDistance = Positive(json["viewDistance"], data->viewDistance);
        data->rayCount = json["rayCount"].Int(data->rayCount);
        if (data->rayCount < 2) json["rayCount"].Fail("a cone needs at least 2 rays");
        data->attackRangeScale = NotNegative(json["attackRangeScale"], data->attackRangeScale);
        data->coolDownInterval = NotNegative(json["coolDownInterval"], data->coolDownInterval);
        data->damage = NotNegative(json["damage"], data->damage);
        return data;
    }
    if (kind == "rectangle") {
        allow({"size", "attackRectRangeScale", "coolDownInterval"});
        auto data = std::make_shared<RectangleFOVData>();
        ReadBase(json, *data);
        // Left out, the size stays 0 by 0 and the scale 1 by 1, as the class sets them.
        if (json.Has("size")) data->size = json["size"].AsVec2();
        if (json.Has("attackRectRangeScale"))
            data->attackRectRangeScale = json["attackRectRangeScale"].AsVec2();
        data->coolDownInterval = NotNegative(json["coolDownInterval"], data->coolDownInterval);
        return data;
    }
    if (kind == "gun") {
        allow({"range", "magazine", "loadBulletSpeed", "damage", "accuracy", "coolDownInterval",
               "fireWithScope"});
        auto data = std::make_shared<GunData>();
        ReadBase(json, *data);
        data->range = Positive(json["range"], data->range);
        data->magazine = json["magazine"].Int(data->magazine);
        if (data->magazine < 1) json["magazine"].Fail("must be at least 1");
        data->loadBulletSpeed = NotNegative(json["loadBulletSpeed"], data->loadBulletSpeed);
        data->damage = NotNegative(json["damage"], data->damage);
        data->accuracy = NotNegative(json["accuracy"], data->accuracy);
        data->coolDownInterval = NotNegative(json["coolDownInterval"], data->coolDownInterval);
        data->fireWithScope = json["fireWithScope"].Bool(false);
        return data;
    }
    if (kind == "zombieRange") {
        allow({"range", "loadBulletSpeed", "damage", "coolDownInterval"});
        auto data = std::make_shared<ZombieRangeData>();
        ReadBase(json, *data);
        data->range = Positive(json["range"], data->range);
        data->loadBulletSpeed = NotNegative(json["loadBulletSpeed"], data->loadBulletSpeed);
        data->damage = NotNegative(json["damage"], data->damage);
        data->coolDownInterval = NotNegative(json["coolDownInterval"], data->coolDownInterval);
        return data;
    }
    if (kind == "empty") {
        allow({});
        // The type itself carries meaning though it adds no fields: ArenaLayout::IsHunted
        // recognises the hunted by a cast to EmptyData.
        auto data = std::make_shared<EmptyData>();
        ReadBase(json, *data);
        return data;
    }
    json["kind"].Fail("must be cone, rectangle, gun, zombieRange or empty");
}

} // namespace

std::map<Role, RoleEntry> RoleTable::Parse(const Json& file) {
    file.AllowOnly({"roles"});
    std::map<Role, RoleEntry> roles;
    for (const auto& [name, json] : file["roles"].Members()) {
        RoleEntry entry;
        // The key is the role's enum name, so an unknown name stops the whole load rather than
        // dropping one entry.
        const auto role = platform::ParseEnum<Role>(name);
        if (!role) file["roles"][name].Fail("is no role");
        entry.role = *role;
        entry.figure = json["figure"].String();
        entry.weapon = json["weapon"].String("");
        entry.data = ReadData(json);
        roles[entry.role] = std::move(entry);
    }
    if (roles.empty()) file["roles"].Fail("names no role");
    return roles;
}

const std::map<Role, RoleEntry>& RoleTable::All() {
    // Built once, on the first call. If Parse throws, the map stays unbuilt and the next call
    // loads the file again.
    static const std::map<Role, RoleEntry> roles = Parse(Json::Load(kFile));
    return roles;
}

const RoleEntry* RoleTable::Find(Role role) {
    const auto found = All().find(role);
    // The pointer stays good until the program ends, since the map is static and const.
    return found == All().end() ? nullptr : &found->second;
}

} // namespace game
