#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"

// The shapes of the character mode's old shop, skins and notifications. No table of the game fills them.
// Pictures and materials are given by name.
namespace game {

NAMED_ENUM(TypeUnlockSkin, NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8);
NAMED_ENUM(TypeNoti, None, Spin, Open_App);
NAMED_ENUM(AttachAccessory, None = -1, Hair, Hat);
NAMED_ENUM(Skin, Default, Body1, Body2, Body3, Body4);

/// How one skin is unlocked.
struct DataShop {
    int idSkin = 0;
    TypeUnlockSkin typeUnlock = TypeUnlockSkin::NONE;
    int numberVideoUnlock = 0;
    int numberCoinUnlock = 0;
    int levelUnlock = 0;
};

struct DataShopSkin {
    std::vector<DataShop> listDataShopHats, listDataShopSkins, listDataShopPets, listDataShopSkills;
};

struct DataNoti {
    std::vector<std::string> ListTitles, ListContents;
};

struct DataNotification {
    std::map<TypeNoti, DataNoti> DictDataNoti;
};

struct DataMaterial {
    std::map<Skin, std::vector<std::string>> dictMaterialsBody, dictMaterialsDead;
};

struct DataTextureSkin {
    struct SkinTexture {
        std::string studentTexture;
        AttachAccessory accessory = AttachAccessory::None;
    };

    std::vector<SkinTexture> skinTextures;
    std::string InvisibleMaterial;
    std::string terroistTexture;
};

} // namespace game
