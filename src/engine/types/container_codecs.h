/*
 * Turns lists, optionals and maps into JSON and back, and copies them, by handing each element to
 * the codec of its own type. Reading and copying discard what the target held, so nothing is
 * merged, and copying a container onto itself would lose its contents. A `Remap` is only passed
 * down to the elements. Map keys become member names through a pair of helpers that have to agree
 * on the form of a key.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/types/codec.h"

namespace engine {

/// Reading replaces the list with fresh items.
template <class V>
struct Codec<std::vector<V>> {
  static void Read(const Reader& in, std::vector<V>& list) {
    list.clear();
    for (const Reader& item : in.Items()) list.push_back(engine::Read<V>(item));
  }
  static void Write(const Writer& out, const std::vector<V>& list) {
    out.BeginArray();
    for (const V& item : list) Codec<V>::Write(out.Append(), item);
  }
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const Remap& remap) {
    to.clear();
    for (const V& item : from) {
      V copy{};
      Codec<V>::Copy(item, copy, remap);
      to.push_back(std::move(copy));
    }
  }
};

template <class V>
struct Codec<std::optional<V>> {
  static void Read(const Reader& in, std::optional<V>& value) {
    // Null empties the optional, so one whose inner value is itself written as null comes back
    // empty.
    if (in.IsNull()) return value.reset();
    value = engine::Read<V>(in);
  }
  static void Write(const Writer& out, const std::optional<V>& value) {
    value ? Codec<V>::Write(out, *value) : out.Null();
  }
  static void Copy(const std::optional<V>& from, std::optional<V>& to, const Remap& remap) {
    from ? Codec<V>::Copy(*from, to.emplace(), remap) : to.reset();
  }
};

std::int64_t ParseIntegerKey(std::string_view key, const Reader& place);

// Asking for `mapped_type` keeps sets out, which have only a `key_type`.
template <class M>
concept KeyedMap = requires {
  typename M::key_type;
  typename M::mapped_type;
};

/// A map whose keys are texts, enumerations or integers is a JSON object.
template <KeyedMap M>
struct Codec<M> {
  using Key = typename M::key_type;
  using Value = typename M::mapped_type;

  static void Read(const Reader& in, M& map) {
    map.clear();
    // Two names that parse to one key, such as a member's name and its number, share one entry,
    // and the later is read over the earlier.
    for (const auto& [name, member] : in.Members()) Codec<Value>::Read(member, map[ParseKey(name, member)]);
  }
  static void Write(const Writer& out, const M& map) {
    out.BeginObject();
    for (const auto& [key, value] : map) Codec<Value>::Write(out.Member(KeyText(key)), value);
  }
  static void Copy(const M& from, M& to, const Remap& remap) {
    to.clear();
    // Keys are copied as they are; `remap` reaches only the values.
    for (const auto& [key, value] : from) Codec<Value>::Copy(value, to[key], remap);
  }

 private:
  static Key ParseKey(const std::string& name, const Reader& place) {
    if constexpr (std::is_enum_v<Key>) {
      // The name is tried first and a number second, so content may use either.
      const auto member = ParseEnum<Key>(name);
      return member ? *member : static_cast<Key>(ParseIntegerKey(name, place));
    } else if constexpr (std::is_integral_v<Key>) {
      return static_cast<Key>(ParseIntegerKey(name, place));
    } else {
      return name;
    }
  }

  static std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
      return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
      return std::to_string(key);
    } else {
      return key;
    }
  }
};

}  // namespace engine
