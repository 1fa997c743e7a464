#pragma once

#include <string>
#include <utility>

namespace engine {

/// Names a sound: "screw_in" is the file `sounds/screw_in.wav` of the content, read when first played.
class AudioClip {
public:
    /// No sound; playing it does nothing.
    AudioClip() = default;
    explicit AudioClip(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name;
};

} // namespace engine
