/*
 * Wraps the library's JSON tree in a value type whose copies and children share one tree until one
 * of them writes. Each lookup also extends a text that says where the value lies, which Fail puts
 * before its message. Strict readers test the type and throw through Fail; lenient ones test first
 * and return the fallback. Set, Add and Remove change the tree through Write, which first makes a
 * copy if it is shared.
 */
#include "engine/assets/json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace engine {
namespace {

// Copying and printing recurse, so text from outside must not nest without bound.
constexpr int kMaxDepth = 64;

/// A larger number would become infinite, or worse, as a float.
bool FitsFloat(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max();
}

/// The double that prints as the float does: 0.1f is written "0.1", not "0.10000000149011612".
double Widen(float value) {
    const std::string text = fmt::format("{}", value);
    // from_chars leaves this as it is if it cannot read the text.
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

} // namespace

Json::Json(bool value) : node(std::make_shared<Node>(value)) {}
Json::Json(int value) : Json(int64_t{value}) {}
Json::Json(int64_t value) : node(std::make_shared<Node>(value)) {}
Json::Json(size_t value) : Json(static_cast<int64_t>(value)) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : node(std::make_shared<Node>(value)) {}
// Without this overload a string literal would turn into a bool, a conversion the language prefers
// to one into a string class.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const std::string& value) : node(std::make_shared<Node>(value)) {}

Json Json::Own(Node&& value, std::string place) {
    Json json;
    json.node = std::make_shared<Node>(std::move(value));
    json.place = std::move(place);
    return json;
}

Json Json::Object() {
    return Own(Node::object());
}
Json Json::Array() {
    return Own(Node::array());
}

Json Json::Load(std::string_view contentFile) {
    return Parse(ReadContent(contentFile), contentFile);
}

Json Json::Parse(std::string_view text, std::string_view source) {
    const auto limitDepth = [source](int depth, Node::parse_event_t, Node&) {
        // ContentError is no Node::exception, so it passes the catch below unchanged.
        if (depth > kMaxDepth) throw ContentError(fmt::format("{}: nested too deeply", source));
        return true;
    };
    try {
        // The closing ": " marks the place of a root; operator[] and Fail look for it.
        return Own(Node::parse(text, limitDepth), fmt::format("{}: ", source));
    } catch (const Node::exception& error) {
        const std::string_view message = error.what(); // "[error id] description"
        // Without a space find gives npos, and npos + 1 is 0, so the whole message is kept.
        throw ContentError(fmt::format("{}: {}", source, message.substr(message.find(' ') + 1)));
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

Json Json::ParseRecord(std::string_view text, std::string_view key) {
    try {
        return text.empty() ? Json() : Parse(text, key);
    } catch (const ContentError&) {
        platform::WarnCorrected(key, platform::Quoted(text), "no record");
        return {};
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are replaced; by default the library would throw.
    return Read().dump(indent, ' ', false, Node::error_handler_t::replace);
}

const Json::Node& Json::Read() const {
    // Stands in wherever there is no node, so that readers and lookups on an absent value need no
    // check of their own.
    static const Node null;
    return node ? *node : null;
}

Json::Node& Json::Write() {
    // A count of 0 means there is no node yet; above 1, copies, a parent or children share the
    // tree. Either way this Json gets a node of its own first, so writing to a child never alters
    // the parent it came from.
    if (node.use_count() != 1) node = std::make_shared<Node>(Read());
    return *node;
}

Json Json::Child(const Node* child, std::string childPlace) const {
    Json json;
    // Points into the parent's tree and shares its ownership, so a child may outlive the Json it
    // was taken from. The cast is sound because Write copies a shared node before changing it.
    if (child) json.node = std::shared_ptr<Node>(node, const_cast<Node*>(child));
    json.place = std::move(childPlace);
    return json;
}

bool Json::IsNull() const {
    return Read().is_null();
}
bool Json::IsBool() const {
    return Read().is_boolean();
}
bool Json::IsInteger() const {
    // 9223372036854775808 is stored unsigned and exceeds int64_t, so it is a number but no integer
    // here. 3.0 is no integer either.
    if (!Read().is_number_unsigned()) return Read().is_number_integer();
    return std::in_range<int64_t>(Read().get<uint64_t>());
}
bool Json::IsNumber() const {
    return Read().is_number();
}
bool Json::IsString() const {
    return Read().is_string();
}
bool Json::IsArray() const {
    return Read().is_array();
}
bool Json::IsObject() const {
    return Read().is_object();
}

bool Json::Has(std::string_view key) const {
    return Read().contains(std::string(key));
}

int Json::Size() const {
    // The library gives numbers and strings a size of 1, hence the test.
    return Read().is_structured() ? static_cast<int>(Read().size()) : 0;
}

Json Json::operator[](std::string_view key) const {
    // On anything but an object find gives end(), and so a null child. It still gets its place, so
    // that a strict reader can name what is missing.
    const auto found = Read().find(std::string(key));
    const bool atRoot = place.empty() || place.ends_with(": ");
    return Child(found == Read().end() ? nullptr : &*found,
                 fmt::format("{}{}{}", place, atRoot ? "" : ".", key));
}

Json Json::operator[](int index) const {
    // The library does not check the index of a const array itself.
    const bool present = IsArray() && index >= 0 && index < Size();
    return Child(present ? &Read()[index] : nullptr, fmt::format("{}[{}]", place, index));
}

void Json::Fail(std::string_view problem) const {
    const bool atRoot = place.empty() || place.ends_with(": ");
    throw ContentError(fmt::format("{}{}{}", place, atRoot ? "" : ": ", problem));
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) value.Fail("unknown member");
    }
}

bool Json::Bool() const {
    if (!IsBool()) Fail("expected true or false");
    return Read().get<bool>();
}

int Json::Int() const {
    return IntIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Json::IntIn(int min, int max) const {
    const int64_t value = Int64();
    if (value < min || value > max) Fail(fmt::format("expected an integer from {} to {}", min, max));
    return static_cast<int>(value);
}

int64_t Json::Int64() const {
    if (!IsInteger()) Fail("expected an integer");
    return Read().get<int64_t>();
}

float Json::Float() const {
    const double value = Double();
    if (!FitsFloat(value)) Fail("expected a number within the range of a float");
    return static_cast<float>(value);
}

double Json::Double() const {
    if (!IsNumber()) Fail("expected a number");
    return Read().get<double>();
}

std::string Json::String() const {
    if (!IsString()) Fail("expected a string");
    return Read().get<std::string>();
}

Vec2 Json::AsVec2() const {
    if (!IsArray() || Size() != 2) Fail("expected [x, y]");
    return {(*this)[0].Float(), (*this)[1].Float()};
}

Color Json::AsColor() const {
    const auto color = Color::Parse(StringOr(""));
    if (!color) Fail("expected a colour as RRGGBB");
    return *color;
}

std::vector<Json> Json::Items() const {
    if (!IsArray()) Fail("expected a list");
    return ItemsOrEmpty();
}

std::vector<Json> Json::OptionalItems() const {
    // An explicit null counts as left out; any other value that is no list still fails.
    return IsNull() ? std::vector<Json>() : Items();
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsObject()) Fail("expected an object");
    return MembersOrEmpty();
}

std::vector<int> Json::Ints() const {
    std::vector<int> values;
    for (const Json& item : Items()) values.push_back(item.Int());
    return values;
}

std::vector<std::string> Json::Strings() const {
    std::vector<std::string> values;
    for (const Json& item : Items()) values.push_back(item.String());
    return values;
}

int Json::EnumValue(const platform::EnumTable& table) const {
    const auto value = table.Value(StringOr(""));
    if (!value) Fail(fmt::format("expected one of {}", fmt::join(table.Names(), ", ")));
    return *value;
}

bool Json::BoolOr(bool fallback) const {
    return IsBool() ? Bool() : fallback;
}

int Json::IntOr(int fallback) const {
    const int64_t value = Int64Or(fallback);
    // Out of range gives the fallback, not the nearest int: 3000000000 with a fallback of 5 gives
    // 5.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::Int64Or(int64_t fallback) const {
    return IsInteger() ? Int64() : fallback;
}
float Json::FloatOr(float fallback) const {
    // Both tests come first, since Float would throw.
    return IsNumber() && FitsFloat(Double()) ? Float() : fallback;
}
double Json::DoubleOr(double fallback) const {
    return IsNumber() ? Double() : fallback;
}
std::string Json::StringOr(std::string_view fallback) const {
    return IsString() ? String() : std::string(fallback);
}

std::vector<Json> Json::ItemsOrEmpty() const {
    std::vector<Json> items;
    if (!IsArray()) return items;
    items.reserve(Size());
    for (int i = 0; i < Size(); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<std::pair<std::string, Json>> Json::MembersOrEmpty() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!IsObject()) return members;
    // Each value is looked up again by its key, so that it shares the tree and carries its place.
    for (auto it = Read().begin(); it != Read().end(); ++it)
        members.emplace_back(it.key(), (*this)[it.key()]);
    return members;
}

Json& Json::Set(std::string_view key, const Json& value) {
    // Copied first, because value may be this very Json or a child of it, and the node is about to
    // change.
    Node member = value.Read();
    if (!IsObject()) node = Object().node;
    Write()[std::string(key)] = std::move(member);
    return *this;
}

Json& Json::Add(const Json& value) {
    Node element = value.Read();
    if (!IsArray()) node = Array().node;
    Write().push_back(std::move(element));
    return *this;
}

Json& Json::Remove(std::string_view key) {
    // The test spares a shared tree a needless copy, and keeps erase from throwing on a value that
    // is no object.
    if (Has(key)) Write().erase(std::string(key));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Places are not compared, and an absent value equals an explicit null.
    return Read() == other.Read();
}

} // namespace engine
