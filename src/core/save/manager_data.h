#pragma once

#include <memory>
#include <vector>

#include "core/save/saved_values.h"

namespace game {

/// Changes a record's JSON on its way to the store and back.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;
    virtual Json ToStored(const Json& record) const = 0;
    virtual Json FromStored(const Json& stored) const = 0;
};

/// Base of the records of the saved managers. A record says what its defaults are and how its members are
/// written and read; dates are written with DateTime::ToIso and read with DateOf.
class ManagerData {
public:
    virtual ~ManagerData() = default;

    /// Sets the defaults.
    virtual void Init() = 0;

    /// One compact object.
    std::string ToJson();

    /// A new record with its defaults, and over them whatever members the text has. Text that cannot be read
    /// is logged and leaves the defaults.
    template <class T>
    T ToObject(std::string_view text) const {
        T record;
        record.Init();
        static_cast<ManagerData&>(record).Fill(Unconvert(text));
        return record;
    }

    /// For this record alone; adding the same converter again changes nothing.
    void AddConverter(std::shared_ptr<const JsonConverter> converter);

protected:
    virtual void WriteMembers(Json& json) const = 0;
    /// A member that is absent or of the wrong type keeps its value: `count = json["count"].IntOr(count)`.
    virtual void ReadMembers(const Json& json) = 0;

    virtual void ActionDuringSerialition() {}
    virtual void ActionAfterSerialition() {}
    virtual void ActionDuringDeserialition() {}
    virtual void ActionAfterDeserialition() {}

private:
    Json Unconvert(std::string_view text) const;
    void Fill(const Json& json);

    std::vector<std::shared_ptr<const JsonConverter>> converters;
};

} // namespace game
