#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

/// The records of [MS-NRBF], and a parser that turns a stream into inert data: no class that the stream
/// names is ever looked up or made.
namespace game::nrbf {

enum class Record : uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullRun256 = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class MemberType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

/// Only those that need special handling; the others differ in size alone.
enum class Primitive : uint8_t { Char = 3, Decimal = 5, Int32 = 8, String = 18 };

enum class ObjectId : int32_t {};

/// The empty state stands for null and for every primitive but a 32-bit integer.
using Value = std::variant<std::monostate, int32_t, ObjectId>;

struct ClassLayout {
    struct Member {
        std::string_view name;
        /// Set when the value is stored bare, with no record around it.
        std::optional<Primitive> primitive;
    };

    std::string_view name;
    std::vector<Member> members;
};

struct Object {
    enum class Kind { String, Instance, Array };

    Kind kind = Kind::String;
    std::string_view text;
    /// For an instance, the key of its layout.
    ObjectId layout{};
    /// An instance's members, or an array's elements without its runs of nulls.
    std::vector<Value> values;
};

/// Its texts point into the parsed bytes.
struct Graph {
    /// Null when the value is not a reference to an object of that kind.
    const Object* Find(const Value& value, Object::Kind kind) const;
    /// Nothing when the instance has no such member.
    std::optional<Value> Member(const Object& instance, std::string_view name) const;

    ObjectId root{};
    std::map<ObjectId, Object> objects;
    std::map<ObjectId, ClassLayout> layouts;
};

/// Nothing when the stream is cut, malformed, or beyond the bounds on counts and depth.
std::optional<Graph> Parse(std::string_view bytes);

} // namespace game::nrbf
