/*
 * Turns a serialized stream into a graph of objects and class layouts in one forward pass. Take is
 * the one place that consumes input, and a broken rule throws Malformed, which Parse turns into an
 * empty result. Nested records are read by recursion from ReadValue through ReadObject and back,
 * with the depth passed along. References stay plain ids, so they may point to objects read later;
 * Graph::Find resolves them after the parse. The input bytes must outlive the graph.
 */
#include "core/save/nrbf.h"

#include <array>

namespace game::nrbf {
namespace {

constexpr int kMaxDepth = 16;
constexpr int kMaxMembers = 64;
constexpr int kMaxElements = 1 << 16;
constexpr int kMaxRank = 32;

/// Bytes by primitive code; 0 where the size varies or the code is unused.
constexpr std::array<int, 17> kPrimitiveSizes = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};

struct Malformed {};

void Require(bool condition) {
    if (!condition) throw Malformed{};
}

/// Every value it stores costs at least one byte of input, so time and memory follow the stream's length.
class Parser {
public:
    explicit Parser(std::string_view bytes) : rest(bytes) {}

    Graph Run() {
        Require(Record(Byte()) == Record::StreamHeader);
        graph.root = ObjectId(Int32());
        Int32(); // The id of the headers.
        Require(Int32() == 1);
        Require(Int32() == 0);
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) {
            ReadValue(record, 0);
        }
        // `graph` is a member, so without the move it would be copied.
        return std::move(graph);
    }

private:
    std::string_view Take(size_t count) {
        Require(count <= rest.size());
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    uint8_t Byte() { return Take(1)[0]; }

    int32_t Int32() {
        uint32_t bits = 0;
        // Low byte first: 2C 01 00 00 gives 0x12C, which is 300.
        for (int shift = 0; shift < 32; shift += 8) bits |= uint32_t{Byte()} << shift;
        return static_cast<int32_t>(bits);
    }

    int Count(int limit) {
        const int32_t count = Int32();
        Require(count >= 0 && count <= limit);
        return count;
    }

    /// The length comes first, seven bits to a byte.
    std::string_view Text() {
        uint64_t length = 0;
        // At most five bytes. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300; a fifth byte that
        // still has its high bit set is refused.
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t byte = Byte();
            length |= uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return Take(length);
        }
        throw Malformed{};
    }

    /// A library record may stand before any other; its name means nothing here.
    Record NextRecord() {
        // A byte without an enumerator is still a valid Record value; it reaches the default case
        // of ReadObject and fails there.
        Record record{Byte()};
        for (; record == Record::Library; record = Record(Byte())) {
            Int32();
            Text();
        }
        return record;
    }

    Value ReadPrimitive(Primitive type) {
        // Only this type's value is kept; the others are read past so that the next item starts at
        // the right byte.
        if (type == Primitive::Int32) return Int32();
        if (type == Primitive::Decimal || type == Primitive::String) {
            Text();
        } else if (type == Primitive::Char) {
            const uint8_t lead = Byte();
            // The lead byte of a UTF-8 character tells how many follow: E2 passes two of the
            // tests, so two more are taken.
            Take((lead >= 0xC0) + (lead >= 0xE0) + (lead >= 0xF0));
        } else {
            const auto code = static_cast<size_t>(type);
            Require(code < kPrimitiveSizes.size() && kPrimitiveSizes[code] > 0);
            Take(kPrimitiveSizes[code]);
        }
        return {};
    }

    /// Reads what follows a member's or an element's type, and gives the primitive if it is one.
    std::optional<Primitive> ReadTypeDetail(MemberType type) {
        Require(type <= MemberType::PrimitiveArray);
        if (type == MemberType::Primitive) return Primitive(Byte());
        // The element type is dropped, because the array's own record states it again.
        if (type == MemberType::PrimitiveArray) Byte();
        if (type == MemberType::SystemClass || type == MemberType::Class) Text();
        if (type == MemberType::Class) Int32();
        return std::nullopt;
    }

    Value ReadValue(Record record, int depth) {
        // A member of a top-level object is at depth 1, so a value inside seventeen nested objects
        // is refused, even a null.
        Require(depth <= kMaxDepth);
        if (record == Record::Null) return {};
        if (record == Record::TypedPrimitive) return ReadPrimitive(Primitive(Byte()));
        const ObjectId id{Int32()};
        if (record != Record::Reference) {
            Object object = ReadObject(record, id, depth + 1);
            Require(graph.objects.emplace(id, std::move(object)).second);
        }
        return id;
    }

    Object ReadObject(Record record, ObjectId id, int depth) {
        switch (record) {
            case Record::String:
                return {.text = Text()};
            case Record::ClassWithId:
                return ReadInstance(ObjectId(Int32()), depth);
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes:
                // The layout is stored before the members are read, because a member may be
                // another object of this class and refer to it by this id.
                Require(graph.layouts.emplace(id, ReadLayout()).second);
                if (record == Record::ClassWithMembersAndTypes) Int32(); // Its library.
                return ReadInstance(id, depth);
            case Record::Array:
                return ReadShapedArray(depth);
            case Record::PrimitiveArray: {
                // Read in a statement of its own: the order in which arguments are evaluated is
                // not fixed, and the count comes before the type.
                const int count = Count(kMaxElements);
                return ReadElements(count, Primitive(Byte()), depth);
            }
            case Record::ObjectArray:
            case Record::StringArray:
                return ReadElements(Count(kMaxElements), std::nullopt, depth);
            default:
                throw Malformed{};
        }
    }

    ClassLayout ReadLayout() {
        ClassLayout layout{.name = Text()};
        layout.members.resize(Count(kMaxMembers));
        // All names come first, then all type codes, then the details of those types that have
        // any.
        for (auto& member : layout.members) member.name = Text();
        const std::string_view types = Take(layout.members.size());
        for (size_t i = 0; i < types.size(); ++i) {
            layout.members[i].primitive = ReadTypeDetail(MemberType(types[i]));
        }
        return layout;
    }

    Object ReadInstance(ObjectId layoutId, int depth) {
        const auto layout = graph.layouts.find(layoutId);
        Require(layout != graph.layouts.end());
        Object instance{.kind = Object::Kind::Instance, .layout = layoutId};
        // Reading a member may add layouts; the iterator stays valid because std::map does not
        // move its nodes.
        for (const auto& member : layout->second.members) {
            instance.values.push_back(member.primitive ? ReadPrimitive(*member.primitive)
                                                       : ReadValue(NextRecord(), depth));
        }
        return instance;
    }

    Object ReadShapedArray(int depth) {
        const uint8_t shape = Byte();
        Require(shape <= 5);
        const int rank = Count(kMaxRank);
        int64_t count = 1;
        for (int i = 0; i < rank; ++i) {
            // Both factors are at most 65536, so the product fits 64 bits; the check below then
            // holds it down for the next round.
            count *= Count(kMaxElements);
            Require(count <= kMaxElements);
        }
        const bool hasLowerBounds = shape >= 3;
        if (hasLowerBounds) Take(4 * rank);
        return ReadElements(count, ReadTypeDetail(MemberType(Byte())), depth);
    }

    Object ReadElements(int64_t count, std::optional<Primitive> primitive, int depth) {
        Object array{.kind = Object::Kind::Array};
        while (count > 0) {
            if (primitive) {
                array.values.push_back(ReadPrimitive(*primitive));
                --count;
            } else if (const Record record = NextRecord(); record == Record::NullRun256) {
                // A run of nulls adds no values, so later elements move up: a count of 5 with one
                // value and a run of 4 leaves one value.
                count -= Byte();
            } else if (record == Record::NullRun) {
                count -= Count(kMaxElements);
            } else {
                array.values.push_back(ReadValue(record, depth));
                --count;
            }
        }
        // A run longer than the elements left takes the count below zero.
        Require(count == 0);
        return array;
    }

    std::string_view rest;
    Graph graph;
};

} // namespace

const Object* Graph::Find(const Value& value, Object::Kind kind) const {
    const ObjectId* id = std::get_if<ObjectId>(&value);
    const auto found = id ? objects.find(*id) : objects.end();
    return found != objects.end() && found->second.kind == kind ? &found->second : nullptr;
}

std::optional<Value> Graph::Member(const Object& instance, std::string_view name) const {
    // `instance` must be an Instance of this graph; ReadInstance has then made sure that its
    // layout exists and that values and members match by index.
    const auto& members = layouts.at(instance.layout).members;
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == name) return instance.values[i];
    }
    return std::nullopt;
}

std::optional<Graph> Parse(std::string_view bytes) {
    try {
        return Parser(bytes).Run();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace game::nrbf
