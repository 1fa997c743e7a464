/*
 * Keeps two records in the preferences: a comma-separated list of games whose reward was received,
 * and a JSON map from each game to its link and impression count. Nothing is cached, so each query
 * reads the stored text again and each change writes the whole record back.
 */
#include "services/registry/ad_helper.h"

#include "core/prelude.h"
#include "engine/assets/json.h"
#include "platform/services/links.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using platform::Preferences;

// Both keys name data already saved on devices; under a changed key the earlier records would no
// longer be found.
constexpr std::string_view kRewardedKey = "Pellino.Sdk.Services.Ads_list_bundle_id_of_received_reward";
constexpr std::string_view kImpressionsKey = "Pellino.Sdk.Services.Ads_ad_impression";

Json ImpressionMap() {
    return Json::ParseRecord(Preferences::GetString(kImpressionsKey), kImpressionsKey);
}

/// A new link starts a new count.
int ImpressionsOf(const std::string& bundleId, const std::string& url) {
    const Json entry = ImpressionMap()[bundleId];
    const BlacklistData data{entry["url"].StringOr(""), entry["impressions"].IntOr(0)};
    // Three impressions under one link count as 0 once the link differs, and the next one is
    // stored as 1 under the new link.
    return data.url == url ? data.impressions : 0;
}

} // namespace

bool AdHelper::CheckInstall(const std::string& bundleId) {
    return platform::IsAppInstalled(bundleId);
}

void AdHelper::OpenGame(const std::string& bundleId, const std::string& urlStore) {
    // An empty identifier does nothing, and the store opens only if the launch fails.
    if (bundleId.empty() || platform::LaunchApp(bundleId)) return;
    platform::OpenUrl(platform::IsWebAddress(urlStore) ? urlStore : "market://details?id=" + urlStore);
}

bool AdHelper::IsReceivedReward(const std::string& bundleId) {
    const std::string list = Preferences::GetString(kRewardedKey);
    // The added commas make only whole entries match: "ab" is not found in "abc,de", but "de" is.
    return !list.empty() && ("," + list + ",").find("," + bundleId + ",") != std::string::npos;
}

void AdHelper::AddNewBundleReceivedReward(const std::string& bundleId) {
    const std::string list = Preferences::GetString(kRewardedKey);
    // An identifier added twice is listed twice, which does not alter the lookup.
    Preferences::SetString(kRewardedKey, list.empty() ? bundleId : list + "," + bundleId);
}

bool AdHelper::IsInBlacklist(const std::string& bundleId, const std::string& url) {
    return ImpressionsOf(bundleId, url) >= MAX_IMPRESSIONS;
}

void AdHelper::AddToListAdImpressions(const std::string& bundleId, const std::string& url) {
    // Widened before adding, so the sum cannot overflow an int.
    const Json entry =
        Json::Object().Set("url", url).Set("impressions", int64_t{ImpressionsOf(bundleId, url)} + 1);
    Preferences::SetString(kImpressionsKey, ImpressionMap().Set(bundleId, entry).Dump());
}

} // namespace game
