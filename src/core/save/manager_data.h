#pragma once

#include "core/save/save_load_new_json.h"

namespace game {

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
    T ToObject(std::string_view text) {
        InitJsonConverters();
        T record;
        record.Init();
        ManagerData& base = record;
        // So that it is written back in the form in which it was read.
        base.jsonSerializerSettings = jsonSerializerSettings;
        base.Fill(SaveLoadNewJson::DeserializeObject(text, *jsonSerializerSettings));
        return record;
    }

    /// Gives the record settings of its own, if it has none yet. An override may add converters to them.
    virtual void InitJsonConverters();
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

    std::optional<JsonSettings> jsonSerializerSettings;

private:
    void Fill(const Json& json);
};

/// The least that a record can be.
class ExampleManagerData : public ManagerData {
public:
    void Init() override {}

protected:
    void WriteMembers(Json&) const override {}
    void ReadMembers(const Json&) override {}
};

} // namespace game
