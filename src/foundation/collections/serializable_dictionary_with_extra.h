/*
 * Stores a third list beside a dictionary's keys and values, tied to the entries by position
 * alone. The codec reads through the `Reader` constructor and writes through `GetObjectData`.
 * Changing the entries does not touch the extra list, so whoever adds or removes one must also
 * pass a matching list to `SetExtraData`.
 */
#pragma once

#include "foundation/collections/glim_serializable_dictionary.h"

/// A dictionary with one extra value for each entry: {"keys": [...], "values": [...], "extraData": [...]}.
template <class TKey, class TValue, class TExtra>
class SerializableDictionaryWithExtra : public GlimSerializableDictionary<TKey, TValue> {
 public:
  using Base = GlimSerializableDictionary<TKey, TValue>;

  SerializableDictionaryWithExtra() = default;

  SerializableDictionaryWithExtra(const engine::OrderedMap<TKey, TValue>& source, std::vector<TExtra> extra)
      : extraData_(std::move(extra)) {
    // Assigns the map part only; `keys` and `values` stay empty, as writing and copying fill them
    // from the entries.
    engine::OrderedMap<TKey, TValue>::operator=(source);
  }

  explicit SerializableDictionaryWithExtra(const engine::Reader& record) {
    if (record.IsContent()) record.AllowOnly({"keys", "values", "extraData"});
    // The base codec's `Read` would not do here, because it allows no member but "keys" and
    // "values".
    engine::Codec<Base>::ReadLists(record, *this);
    if (const auto extra = record.Find("extraData")) extraData_ = engine::Read<std::vector<TExtra>>(*extra);
  }

  void GetObjectData(const engine::Writer& record) const {
    // Must come first, as it begins the object that "extraData" then joins. It works on a copy of
    // the base part, so this object's lists stay untouched.
    engine::Codec<Base>::Write(record, *this);
    engine::Codec<std::vector<TExtra>>::Write(record.Member("extraData"), extraData_);
  }

  /// In the order of the entries.
  const std::vector<TExtra>& ExtraData() const { return extraData_; }
  void SetExtraData(std::vector<TExtra> extra) { extraData_ = std::move(extra); }

  TExtra GetExtraData(int index) const {
    // The signed size makes a negative index compare correctly; an empty list refuses index 0 too.
    if (index < 0 || index >= std::ssize(extraData_)) throw std::out_of_range("Index out of range");
    return extraData_[index];
  }

  static TValue GetValue(const std::vector<TValue>& storage, int i) { return storage.at(i); }
  static void SetValue(std::vector<TValue>& storage, int i, TValue value) {
    storage.at(i) = std::move(value);
  }

 private:
  friend struct engine::Codec<SerializableDictionaryWithExtra>;

  std::vector<TExtra> extraData_;
};

template <class TKey, class TValue, class TExtra>
struct engine::Codec<SerializableDictionaryWithExtra<TKey, TValue, TExtra>> {
  using Dictionary = SerializableDictionaryWithExtra<TKey, TValue, TExtra>;

  // Replaces the whole dictionary, so a record without "extraData" leaves no extras from before.
  static void Read(const Reader& in, Dictionary& dictionary) { dictionary = Dictionary(in); }
  static void Write(const Writer& out, const Dictionary& dictionary) { dictionary.GetObjectData(out); }
  static void Copy(const Dictionary& from, Dictionary& to, const Remap& remap) {
    Codec<typename Dictionary::Base>::Copy(from, to, remap);
    Codec<std::vector<TExtra>>::Copy(from.extraData_, to.extraData_, remap);
  }
};
