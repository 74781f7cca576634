#pragma once

#include <initializer_list>

#include "engine/types/codec.h"

namespace engine {

/// A set of the members of an enumeration whose values are bits.
template <class E>
class Flags {
 public:
  constexpr Flags() = default;
  constexpr Flags(E member) : bits_(static_cast<unsigned>(member)) {}
  constexpr Flags(std::initializer_list<E> members) {
    for (const E member : members) Add(member);
  }

  constexpr void Add(E member) { bits_ |= static_cast<unsigned>(member); }
  constexpr bool Has(E member) const { return (bits_ & Flags(member).bits_) == Flags(member).bits_; }
  constexpr unsigned Bits() const { return bits_; }
  bool operator==(const Flags&) const = default;

 private:
  unsigned bits_ = 0;
};

/// Read from a member's name, a number, or a list of those; written as the number.
template <class E>
struct Codec<Flags<E>> : PlainCodec<Flags<E>> {
  static void Read(const Reader& in, Flags<E>& flags) {
    flags = {};
    for (const Reader& item : in.IsArray() ? in.Items() : std::vector{in}) flags.Add(engine::Read<E>(item));
  }
  static void Write(const Writer& out, Flags<E> flags) { out.Integer(flags.Bits()); }
};

}  // namespace engine
