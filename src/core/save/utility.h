#pragma once

#include <algorithm>
#include <optional>

#include "core/prelude.h"
#include "engine/assets/json.h"
#include "platform/storage/storage.h"

namespace game {

/// Records, anything with ToJson and FromJson, as readable files of the data folder. Neither call waits for a
/// write: a save reaches the disk with the frame's transaction, and a read sees it at once.
class Utility {
public:
    /// The position of the first element that satisfies the predicate, or -1.
    template <class Range, class Predicate>
    static int IndexOf(const Range& collection, Predicate predicate) {
        const auto found = std::ranges::find_if(collection, predicate);
        return found == collection.end() ? -1 : static_cast<int>(std::distance(collection.begin(), found));
    }

    template <class T>
    static void SaveToJsonAsync(const T& record, std::string_view fileName) {
        platform::StageDataFile(fileName, record.ToJson().Dump(4));
    }

    /// Nothing for an empty file; nor, with an error in the log, for one that cannot be read.
    template <class T>
    static std::optional<T> ReadFromJsonAsync(std::string_view fileName) {
        const std::optional<std::string> text = platform::ReadDataFile(fileName);
        if (text && text->empty()) return std::nullopt;
        const std::optional<Json> json = text ? Json::TryParse(*text) : std::nullopt;
        if (json && json->IsObject()) return T::FromJson(*json);
        LogError("Cannot read {}", platform::DataPath(fileName));
        return std::nullopt;
    }
};

} // namespace game
