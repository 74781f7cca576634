#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/types/type.h"

/// A map that is stored as two parallel lists, so its keys may be of any type that a field can have.
template <class TKey, class TValue>
class GlimSerializableDictionary : public engine::OrderedMap<TKey, TValue> {
 public:
  std::vector<TKey> keys;
  std::vector<TValue> values;

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  /// Throws `std::invalid_argument` for lists of unequal length, and for a repeated key.
  void OnAfterDeserialize() {
    this->clear();
    if (keys.size() != values.size())
      throw std::invalid_argument("Serialized dictionary keys and values count mismatch.");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!this->try_emplace(keys[i], values[i]).second)
        throw std::invalid_argument("Serialized dictionary repeats a key.");
    }
  }
};

template <class TKey, class TValue>
struct engine::Codec<GlimSerializableDictionary<TKey, TValue>> {
  using Dictionary = GlimSerializableDictionary<TKey, TValue>;
  using Keys = Codec<std::vector<TKey>>;
  using Values = Codec<std::vector<TValue>>;

  static void Read(const Reader& in, Dictionary& dictionary) {
    if (in.IsContent()) in.AllowOnly({"keys", "values"});
    ReadLists(in, dictionary);
  }

  /// For a derived dictionary, whose object has further members.
  static void ReadLists(const Reader& in, Dictionary& dictionary) {
    if (const auto keys = in.Find("keys")) Keys::Read(*keys, dictionary.keys);
    if (const auto values = in.Find("values")) Values::Read(*values, dictionary.values);
    try {
      dictionary.OnAfterDeserialize();
    } catch (const std::invalid_argument& error) {
      in.Fail(error.what());
    }
  }

  static void Write(const Writer& out, Dictionary dictionary) {
    dictionary.OnBeforeSerialize();
    out.BeginObject();
    Keys::Write(out.Member("keys"), dictionary.keys);
    Values::Write(out.Member("values"), dictionary.values);
  }

  static void Copy(Dictionary from, Dictionary& to, const Remap& remap) {
    from.OnBeforeSerialize();
    Keys::Copy(from.keys, to.keys, remap);
    Values::Copy(from.values, to.values, remap);
    to.OnAfterDeserialize();
  }
};
