/*
 * Turns the animation side of a model's source into a Figure: clips with tracks and events, the
 * transitions between them, starting parameters and the clip to begin with. ReadFigure drives the
 * work and reads the clips before it checks a reference to one, so a clip may name another that
 * stands further down. Values are checked as they are read, and a bad one is reported by calling
 * Fail on the value at fault. The code after such a call relies on Fail not returning.
 */
#include "engine/model/clip_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

#include "engine/assets/json.h"

namespace engine {
namespace {

using Channel = AnimationClip::Channel;
using Test = Animator::Test;

struct ChannelName {
    std::string_view name;
    Channel channel;
};

constexpr std::array<ChannelName, 9> kChannels{{
    {"moveX", Channel::MoveX},
    {"moveY", Channel::MoveY},
    {"moveZ", Channel::MoveZ},
    {"turnX", Channel::TurnX},
    {"turnY", Channel::TurnY},
    {"turnZ", Channel::TurnZ},
    {"scaleX", Channel::ScaleX},
    {"scaleY", Channel::ScaleY},
    {"scaleZ", Channel::ScaleZ},
}};

constexpr std::array<std::pair<std::string_view, Test>, 4> kComparisons{{
    {">", Test::Above},
    {"<", Test::Below},
    {"==", Test::Equals},
    {"!=", Test::NotEquals},
}};

/// A time within the clip.
float ReadTime(const Json& value, float seconds) {
    const float time = value.Float();
    // Both ends are allowed: a clip of 2 seconds takes keys and events at 0 and at 2.
    if (time < 0 || time > seconds) value.Fail(fmt::format("expected seconds from 0 to {}", seconds));
    return time;
}

std::vector<Curve::Key> ReadKeys(const Json& source, float seconds) {
    std::vector<Curve::Key> keys;
    for (const Json& key : source.Items()) {
        if (!key.IsArray() || key.Size() != 2) key.Fail("expected [seconds, value]");
        keys.push_back({ReadTime(key[0], seconds), key[1].Float()});
        // Times must strictly rise: after a key at 0.5, another at 0.5 or 0.4 is refused. The size
        // test spares the first key, which has none before it.
        if (keys.size() > 1 && keys.back().time <= keys[keys.size() - 2].time)
            key[0].Fail("must come after the key before");
    }
    if (keys.empty()) source.Fail("expected at least one key");
    return keys;
}

// `partNames` must be in the order of the model's parts, since a track keeps the position found
// there as its part index.
ModelClip ReadClip(const std::string& name, const Json& source, const std::vector<std::string>& partNames) {
    source.AllowOnly({"seconds", "loop", "speed", "speedParameter", "then", "tracks", "events"});
    ModelClip clip{.name = name, .seconds = source["seconds"].Float()};
    // Negated so that NaN fails too, which a test for `<= 0` would let through. The length has to
    // be known before the tracks and events, whose times are checked against it.
    if (!(clip.seconds > 0)) source["seconds"].Fail("expected a number above 0");
    clip.loops = source["loop"].Bool(false);
    clip.speed = source["speed"].Float(1);
    if (clip.speed < 0) source["speed"].Fail("expected a number of 0 or more");
    clip.speedParameter = source["speedParameter"].String("");
    clip.next = source["then"].String("");
    // Only the clash with looping is settled here. Whether the clip exists waits for ReadFigure,
    // when all the names are known.
    if (clip.loops && !clip.next.empty())
        source["then"].Fail("a looping clip never ends, so nothing follows it");

    for (const auto& [partName, channels] : source["tracks"].IsNull()
                                                ? std::vector<std::pair<std::string, Json>>()
                                                : source["tracks"].Members()) {
        const auto part = std::ranges::find(partNames, partName);
        if (part == partNames.end()) source["tracks"][partName].Fail("no part has this name");
        for (const auto& [channelName, keys] : channels.Members()) {
            const int index = static_cast<int>(part - partNames.begin());
            const auto channel = std::ranges::find(kChannels, channelName, &ChannelName::name);
            // `scale` has no row in kChannels because it stands for three channels; it passes here
            // and is spread out below.
            if (channel == kChannels.end() && channelName != "scale") {
                keys.Fail(
                    "expected moveX, moveY, moveZ, turnX, turnY, turnZ, scale, scaleX, scaleY or scaleZ");
            }
            const std::vector<Curve::Key> curve = ReadKeys(keys, clip.seconds);
            if (channel != kChannels.end()) {
                clip.tracks.push_back({index, channel->channel, curve});
                continue;
            }
            // One `scale` list becomes three tracks with the same keys: [[0, 1], [1, 2]] takes the
            // part from factor 1 to 2 on x, y and z alike.
            for (const Channel axis : {Channel::ScaleX, Channel::ScaleY, Channel::ScaleZ}) {
                clip.tracks.push_back({index, axis, curve});
            }
        }
    }
    // Unlike keys, events may stand in any order and share a time.
    for (const Json& event : source["events"].OptionalItems()) {
        if (!event.IsArray() || event.Size() != 2) event.Fail("expected [seconds, name]");
        clip.events.push_back({ReadTime(event[0], clip.seconds), event[1].String()});
    }
    return clip;
}

// Must run after `clips` is filled, or a name that stands later in the source would be refused.
void RequireClip(const Json& value, const std::vector<ModelClip>& clips) {
    if (std::ranges::find(clips, value.String(), &ModelClip::name) == clips.end())
        value.Fail("no clip has this name");
}

} // namespace

// Splits the text at white space and goes by the number of words: one is a flag, three are a
// comparison. "Speed > 0.1" gives Above with 0.1, "!Run" gives IsFalse for Run, and two words are
// refused. The spaces around the operator are what makes three words.
Animator::Condition ReadCondition(const Json& value) {
    std::istringstream words(value.String());
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    const auto fail = [&] { value.Fail("expected \"Name\", \"!Name\" or \"Name > 0.1\" (>, <, == or !=)"); };
    if (parts.size() == 1) {
        const bool negated = parts[0].starts_with('!');
        if (negated) parts[0].erase(0, 1);
        // A lone "!" has nothing left to name.
        if (parts[0].empty()) fail();
        return {parts[0], negated ? Test::IsFalse : Test::IsTrue};
    }
    if (parts.size() != 3) fail();
    const auto comparison =
        std::ranges::find(kComparisons, parts[1], &std::pair<std::string_view, Test>::first);
    float threshold = 0;
    const std::string& number = parts[2];
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), threshold);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // is checked too: "0.1s" reads as 0.1 with the "s" left over and is refused.
    if (comparison == kComparisons.end() || error != std::errc() || end != number.data() + number.size())
        fail();
    return {parts[0], comparison->second, threshold};
}

Figure ReadFigure(const Json& source, const std::vector<std::string>& partNames) {
    Figure figure;
    if (source.Has("clips")) {
        for (const auto& [name, clip] : source["clips"].Members())
            figure.clips.push_back(ReadClip(name, clip, partNames));
    }
    // A second pass over the source, because `then` may name a clip that comes later.
    for (const auto& [name, clip] : source["clips"].MembersOrEmpty()) {
        if (clip.Has("then")) RequireClip(clip["then"], figure.clips);
    }
    for (const Json& transition : source["transitions"].OptionalItems()) {
        transition.AllowOnly({"from", "to", "trigger", "when", "blend"});
        // `from` may be left out and is then stored as an empty name, while `to` has to name a
        // clip.
        if (transition.Has("from")) RequireClip(transition["from"], figure.clips);
        RequireClip(transition["to"], figure.clips);
        Animator::Transition read{.from = transition["from"].String(""),
                                  .to = transition["to"].String(),
                                  .trigger = transition["trigger"].String("")};
        read.blend = transition["blend"].Float(0);
        if (read.blend < 0) transition["blend"].Fail("expected seconds of 0 or more");
        for (const Json& condition : transition["when"].OptionalItems())
            read.conditions.push_back(ReadCondition(condition));
        figure.transitions.push_back(std::move(read));
    }
    if (source.Has("parameters")) {
        for (const auto& [name, value] : source["parameters"].Members()) {
            // Parameters are held as floats, so true becomes 1 and false becomes 0.
            figure.parameters[name] = value.IsBool() ? (value.Bool() ? 1.0f : 0.0f) : value.Float();
        }
    }
    if (source.Has("play")) {
        RequireClip(source["play"], figure.clips);
        figure.firstClip = source["play"].String();
    } else if (!figure.clips.empty()) {
        // Without `play`, the clip listed first starts. With no clips either, the name stays
        // empty.
        figure.firstClip = figure.clips.front().name;
    }
    // A transition in the list has already failed above on its `to` when there are no clips, so
    // this catches a `transitions` key that holds none.
    if (figure.clips.empty() && source.Has("transitions"))
        source["transitions"].Fail("a model without clips has nothing to play");
    return figure;
}

} // namespace engine
