/*
 * Packs screw indices into one 128-bit integer, a bit per index, so that set operations are plain
 * bit operations. A range-for walks a copy: it reads the lowest member, clears its bit and stops
 * when the copy equals the empty set, so changing the original set inside the loop does not
 * disturb the walk.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "platform/random.h"

namespace levels {

/// A set of a level's screws, by index. It is its own iterator, and yields the indices in rising order.
class Screws {
public:
    // Indices run from 0 to 127; a shift outside the width of Bits is undefined.
    static constexpr int kCapacity = 128;

    Screws() = default;

    bool Has(int screw) const { return (bits & Bit(screw)) != 0; }
    void Add(int screw) { bits |= Bit(screw); }
    void Remove(int screw) { bits &= ~Bit(screw); }

    bool Any() const { return bits != 0; }
    bool IsSingle() const { return Any() && (bits & (bits - 1)) == 0; }
    int Count() const { return std::popcount(Low()) + std::popcount(High()); }

    /// One member of a set that is not empty.
    int Pick(platform::Random& random) const {
        Screws rest = *this;
        for (int skip = random.Range(0, Count()); skip > 0; --skip) ++rest;
        return *rest;
    }

    Screws operator&(Screws other) const { return Screws(bits & other.bits); }
    Screws operator|(Screws other) const { return Screws(bits | other.bits); }
    Screws operator-(Screws other) const { return Screws(bits & ~other.bits); }
    void operator|=(Screws other) { bits |= other.bits; }
    bool operator==(const Screws&) const = default;

    Screws begin() const { return *this; }
    Screws end() const { return {}; }
    // Index 70 is bit 6 of the high half, hence 64 + 6. An empty set would give 128.
    int operator*() const { return Low() != 0 ? std::countr_zero(Low()) : 64 + std::countr_zero(High()); }
    void operator++() { bits &= bits - 1; }

private:
    using Bits = __uint128_t;

    explicit Screws(Bits bits) : bits(bits) {}
    static Bits Bit(int screw) { return Bits{1} << screw; }
    uint64_t Low() const { return uint64_t(bits); }
    uint64_t High() const { return uint64_t(bits >> 64); }

    Bits bits = 0;
};

} // namespace levels
