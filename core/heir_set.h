// A set of classes of heir: the heirs that exclude a class, or that lower its share.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/heir_catalogue.h"

namespace nasibar {

// Packs a set of heir classes into one 32-bit mask, one bit per class at the position that
// index(kind) gives, so adding a class twice changes nothing and a union is a single OR.
class HeirSet {
  public:
    constexpr HeirSet() = default;
    constexpr HeirSet(std::initializer_list<HeirKind> kinds) {
        for (const HeirKind kind : kinds) {
            add(kind);
        }
    }

    constexpr void add(HeirKind kind) { bits_ |= bit(kind); }
    constexpr void remove(HeirKind kind) { bits_ &= ~bit(kind); }
    constexpr bool contains(HeirKind kind) const { return (bits_ & bit(kind)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr HeirSet operator|(HeirSet other) const { return fromBits(bits_ | other.bits_); }
    constexpr bool operator==(const HeirSet&) const = default;

  private:
    static constexpr std::uint32_t bit(HeirKind kind) {
        // index(kind) must stay below 32: a shift by 32 or more is undefined for this type.
        return std::uint32_t{1} << static_cast<unsigned>(index(kind));
    }
    static constexpr HeirSet fromBits(std::uint32_t bits) {
        HeirSet set;
        set.bits_ = bits;
        return set;
    }
    std::uint32_t bits_ = 0;
};

}  // namespace nasibar
