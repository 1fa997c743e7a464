#pragma once

#include <string>

#include "platform/storage/settings.h"

namespace game {

/// What a store release says about itself. Whatever is secret or differs by deployment comes from the
/// settings file and is empty by default.
struct KestalConfig {
    /// The release as the services know it.
    static constexpr const char* kVersionName = "1.0.7";
    static constexpr int kVersionCode = 20007;
    static constexpr const char* kProductName = "Quarter Turn";
    static constexpr const char* kLogo = "GAME_ICON";

    static std::string AttributionKey() { return platform::GetSetting("attribution_key"); }
    static std::string PackageName() { return platform::GetSetting("package_name"); }
    static std::string AppStoreId() { return platform::GetSetting("app_store_id"); }
    static std::string StorePageUrl() { return platform::GetSetting("store_page_url"); }
    static std::string MoreGamesUrl() { return platform::GetSetting("more_games_url"); }
    static std::string DefaultCp() { return platform::GetSetting("default_cp"); }

    static std::string KeystoreFile() { return platform::GetSetting("keystore_file"); }
    static std::string KeystorePassword() { return platform::GetSetting("keystore_password"); }
    static std::string KeyAlias() { return platform::GetSetting("key_alias"); }
    static std::string KeyAliasPassword() { return platform::GetSetting("key_alias_password"); }
};

} // namespace game
