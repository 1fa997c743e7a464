/*
 * Converts backup entries, each a text key with a text or a 32-bit integer, to and from the binary
 * stream in which .NET serializes a dictionary of strings to objects. Reading walks a parsed
 * object graph and gives up on a structure it does not expect. Writing emits the records one after
 * another, linked by object ids, so the order of the fields and the numbering of the ids are both
 * part of the format.
 */
#include "core/save/backup_format.h"

#include <algorithm>

#include "core/save/nrbf.h"

namespace game {
namespace {

using nrbf::MemberType;
using nrbf::Primitive;
using nrbf::Record;
using Kind = nrbf::Object::Kind;

/// Appends the fields of a stream.
class StreamWriter {
public:
    // The comma fold runs from left to right, so the fields land in the stream in the order of the
    // arguments.
    template <class... Fields>
    void Put(const Fields&... fields) {
        (PutField(fields), ...);
    }

    std::string bytes;

private:
    // Takes the one-byte codes and writes them raw; wider numbers and texts go to the overloads
    // below.
    template <class Code>
    requires(sizeof(Code) == 1) void PutField(Code code) { bytes += static_cast<char>(code); }

    // Lowest byte first whatever the machine: 258 is written as 02 01 00 00.
    void PutField(int32_t number) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    }

    // The length comes first, seven bits to a byte with the lowest first, and a set high bit says
    // that another byte follows. A length of 300 becomes AC 02.
    void PutField(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length);
        bytes += text;
    }
};

std::string TypeArgument(std::string_view name) {
    return "[System." + std::string(name) +
           ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
}

std::string GenericName(std::string_view name, const std::string& arguments) {
    return "System.Collections.Generic." + std::string(name) + "[" + arguments + "]";
}

} // namespace

// No value means that the bytes could not be read as a backup, whereas an empty set of entries is
// a valid backup that holds nothing. Callers should keep the two apart.
std::optional<BackupEntries> ReadBackup(std::string_view bytes) {
    const auto graph = bytes.size() <= kMaxBackupBytes ? nrbf::Parse(bytes) : std::nullopt;
    const nrbf::Object* root = graph ? graph->Find(graph->root, Kind::Instance) : nullptr;
    // The HashSize member serves as the sign that the root object is a dictionary.
    if (!root || !graph->Member(*root, "HashSize")) return std::nullopt;

    // A dictionary that never held anything is written without its array.
    const auto pairsMember = graph->Member(*root, "KeyValuePairs");
    if (!pairsMember) return BackupEntries{};
    const nrbf::Object* pairs = graph->Find(*pairsMember, Kind::Array);
    if (!pairs) return std::nullopt;

    BackupEntries entries;
    size_t textBytes = 0;
    for (const nrbf::Value& element : pairs->values) {
        const nrbf::Object* pair = graph->Find(element, Kind::Instance);
        if (!pair) return std::nullopt;
        const auto member = [&](const char* name) {
            return graph->Member(*pair, name).value_or(nrbf::Value{});
        };
        const nrbf::Object* key = graph->Find(member("key"), Kind::String);
        if (!key) return std::nullopt;
        const nrbf::Value value = member("value");
        const nrbf::Object* text = graph->Find(value, Kind::String);

        // Many entries can refer to one long text, so the copies need a bound of their own.
        textBytes += key->text.size() + (text ? text->text.size() : 0);
        if (textBytes > kMaxBackupBytes) return std::nullopt;
        // A value that is neither a text nor a 32-bit integer is passed over, and the remaining
        // entries are still read.
        if (text) entries.emplace(key->text, std::string(text->text));
        if (const int32_t* number = std::get_if<int32_t>(&value)) entries.emplace(key->text, *number);
    }
    return entries;
}

std::string WriteBackup(const BackupEntries& entries) {
    constexpr int32_t kRootId = 1;
    constexpr int32_t kComparerId = 2;
    constexpr int32_t kArrayId = 3;
    // Value types written in place take negative ids.
    constexpr int32_t kFirstPairId = -4;
    constexpr uint8_t kSingleDimension = 0;

    const std::string keyAndValue = TypeArgument("String") + "," + TypeArgument("Object");
    const std::string comparerName = GenericName("GenericEqualityComparer`1", TypeArgument("String"));
    const std::string pairName = GenericName("KeyValuePair`2", keyAndValue);
    const auto count = static_cast<int32_t>(entries.size());

    StreamWriter out;
    out.Put(Record::StreamHeader, kRootId, /*no headers*/ -1, /*version*/ 1, 0);

    out.Put(Record::SystemClassWithMembersAndTypes, kRootId, GenericName("Dictionary`2", keyAndValue));
    out.Put(4, "Version", "Comparer", "HashSize", "KeyValuePairs");
    out.Put(MemberType::Primitive, MemberType::SystemClass, MemberType::Primitive, MemberType::SystemClass);
    // The names, the type codes, the type details and then the values below each list the four
    // members in the same order. A change to one list has to be made in the others.
    out.Put(Primitive::Int32, comparerName, Primitive::Int32, pairName + "[]");
    const int32_t bucketCount = std::max(count, 3);
    // The comparer and the array are given by id here, and their records follow later in the
    // stream.
    out.Put(/*changes*/ count, Record::Reference, kComparerId, bucketCount, Record::Reference, kArrayId);

    out.Put(Record::SystemClassWithMembersAndTypes, kComparerId, comparerName, /*members*/ 0);

    out.Put(Record::Array, kArrayId, kSingleDimension, /*rank*/ 1, count, MemberType::SystemClass, pairName);
    int32_t nextId = -kFirstPairId;
    for (const auto& [key, value] : entries) {
        // Pairs, keys and text values draw on one counter, so no number is used twice. If the
        // first value is a text, the pair is -4, its key 5 and the value 6, and the next pair is
        // -7.
        const int32_t pairId = -nextId++;
        // The first pair carries the full description of its class; later ones point back to it by
        // id.
        if (pairId == kFirstPairId) {
            out.Put(Record::SystemClassWithMembersAndTypes, pairId, pairName);
            out.Put(2, "key", "value", MemberType::String, MemberType::Object);
        } else {
            out.Put(Record::ClassWithId, pairId, kFirstPairId);
        }
        out.Put(Record::String, nextId++, key);
        // An integer is written in place and takes no id, so the next pair's number follows
        // directly on the key's.
        if (const int* number = std::get_if<int>(&value)) {
            out.Put(Record::TypedPrimitive, Primitive::Int32, *number);
        } else {
            out.Put(Record::String, nextId++, std::get<std::string>(value));
        }
    }
    out.Put(Record::MessageEnd);
    // The explicit move is needed because bytes is a member of a local object, which a plain
    // return would copy.
    return std::move(out.bytes);
}

} // namespace game
