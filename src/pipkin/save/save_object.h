#pragma once

#include <cstdint>
#include <string>

#include "engine/types/type.h"

namespace Pipkin {

/// A record in the save file. What its `Describe` lists is stored.
class ISaveObject {
 public:
  virtual ~ISaveObject() = default;

  /// Called before every write, to copy live state into the stored fields.
  virtual void Flush() {}
};

template <class T>
struct SimpleSave final : ISaveObject {
  static void Describe(engine::Type<SimpleSave>& type) { type.Field("value", &SimpleSave::value); }

  const T& Value() const { return value; }
  void SetValue(T newValue) { value = std::move(newValue); }

  T value{};
};

using SimpleBoolSave = SimpleSave<bool>;
using SimpleIntSave = SimpleSave<int>;
using SimpleLongSave = SimpleSave<std::int64_t>;
using SimpleFloatSave = SimpleSave<float>;
using SimpleStringSave = SimpleSave<std::string>;

struct SkinSave final : ISaveObject {
  static void Describe(engine::Type<SkinSave>& type) { type.Field("IsUnlocked", &SkinSave::IsUnlocked); }

  bool IsUnlocked = false;
};

struct SkinGlobalSave final : ISaveObject {
  static void Describe(engine::Type<SkinGlobalSave>& type) {
    type.Field("SelectedSkinID", &SkinGlobalSave::SelectedSkinID);
  }

  std::string SelectedSkinID;
};

}  // namespace Pipkin
