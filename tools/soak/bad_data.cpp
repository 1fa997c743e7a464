/*
 * Runs the game on spoiled saves and checks that each damage stays confined to what it touched.
 * One specimen save is made, a list of damages is drawn up from it, and each damage gets its own
 * trial on a fresh copy of the specimen's folder. A trial answers with the values in force right
 * after the start, as JSON. Once the trials are over, those answers are compared with the answer
 * of an undamaged trial, which sits first in the list.
 */
#include "core/save/save_progress_helper.h"
#include "platform/storage/save_store.h"
#include "soak/damages.h"
#include "soak/trials.h"

namespace game::soak {
namespace {

namespace fs = std::filesystem;

/// The backup is read first, so a value is only bad once it is bad there too.
void Store(const std::string& key, const PreferenceValue& value) {
    platform::SaveStore::Shared().Set(key, value);
    const std::optional<std::string> copy = BackupKeyOf(key);
    if (!copy) return;
    // An int goes through BackupValue first. Any other kind must be a string here, since std::get
    // throws on a mismatch.
    const int* number = std::get_if<int>(&value);
    SaveProgressHelper::AddOrUpdateKey(*copy, number ? BackupValue(*number) : std::get<std::string>(value));
}

void Prepare(const Specimen& specimen, const Damage& damage, const fs::path& folder) {
    fs::copy(specimen.folder, folder);
    if (damage.fileToCut.empty()) return;
    const fs::path file = folder / damage.fileToCut;
    // The product is truncated: a file of 1001 bytes with a shareLeft of 0.5 keeps its first 500.
    fs::resize_file(file,
                    static_cast<uintmax_t>(static_cast<double>(fs::file_size(file)) * damage.shareLeft));
}

/// The stored values by key, the backup's over the preferences' as the game reads them.
Json ValuesInForce(const Specimen& specimen) {
    Json values = Json::Object();
    for (const auto& entry : specimen.values) {
        const std::string& key = entry.first;
        if (const std::optional<std::string> copy = BackupKeyOf(key)) {
            std::visit([&](const auto& held) { values.Set(key, held); },
                       *SaveProgressHelper::GetValue(*copy));
        } else if (const auto value = platform::Preferences::Find(key)) {
            std::visit([&](const auto& held) { values.Set(key, held); }, *value);
        }
    }
    return values;
}

/// Answers with the values as the start left them.
std::string StartAndPlay(const Specimen& specimen, const Damage& damage, const std::string& folder,
                         const std::string& scriptPath) {
    Prepare(specimen, damage, folder);
    DriverOptions options{.dataFolder = folder};
    options.now = options.now.AddHours(4);
    Script script(options, scriptPath);
    script.expectsErrors = true;
    for (const auto& [key, value] : damage.stored) {
        script.Note(fmt::format("{} = {}", key, Describe(value)));
        Store(key, value);
    }
    for (const auto& [key, value] : damage.remote) script.Do("remote {} {}", key, value);
    script.Do("start");
    // Read before PlayOn, because play changes values by itself and would hide what the start
    // alone made of the damage.
    const Json values = ValuesInForce(specimen);
    PlayOn(script);
    script.Finish();
    return values.Dump();
}

/// Compares a start after damage with one without. Some values follow from others, and such changes are only
/// listed; false if the player's level, gold, boosters or purchases were touched.
bool CheckOtherKeys(const Damage& damage, const Json& values, const Json& unharmed,
                    const Specimen& specimen) {
    std::vector<std::string> changed;
    bool isPreciousHurt = false;
    for (const auto& [key, expected] : unharmed.Members()) {
        // Spoiled keys are expected to differ, so only the others count. Remote values and cut
        // files spoil no stored key, and then every key of the unharmed answer is compared.
        if (damage.stored.contains(key) || values[key] == expected) continue;
        changed.push_back(key);
        isPreciousHurt |= specimen.precious.contains(key);
    }
    if (!changed.empty())
        fmt::print("{}{} also changes {}\n", isPreciousHurt ? "FAILED " : "", damage.name,
                   fmt::join(changed, " "));
    return !isPreciousHurt;
}

} // namespace

bool FeedBadData(const BadDataOptions& options) {
    const std::optional<Specimen> specimen = MakeSpecimen(options.seed);
    if (!specimen) return false;
    std::vector<Damage> damages = ListDamages(*specimen, options);
    // Must stay at index 0, where the comparison below looks for it. It goes through the same
    // steps and the same clock as the others.
    damages.insert(damages.begin(), {.name = "unharmed"});

    std::vector<Trial> trials;
    for (const Damage& damage : damages) {
        // The job holds a reference into damages, so that vector must not grow or shrink until the
        // trials have run.
        trials.push_back({damage.name, [&](const auto& folder, const auto& scriptPath) {
                              return StartAndPlay(*specimen, damage, folder, scriptPath);
                          }});
    }
    auto [failures, answers] = RunTrials(trials);
    // StartAndPlay returns at least an empty JSON object, so an empty answer means that it never
    // finished. Without the unharmed answer there is nothing to compare with.
    for (size_t i = 1; i < damages.size() && !answers.front().empty(); ++i) {
        if (answers[i].empty()) continue;
        failures +=
            !CheckOtherKeys(damages[i], Json::Parse(answers[i]), Json::Parse(answers.front()), *specimen);
    }
    fmt::print("{} of {} runs failed.\n", failures, trials.size());
    fs::remove_all(specimen->folder);
    return failures == 0;
}

} // namespace game::soak
