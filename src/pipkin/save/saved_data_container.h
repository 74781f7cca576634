#pragma once

#include <memory>
#include <string>

#include "engine/types/field_json.h"
#include "pipkin/save/save_object.h"

namespace Pipkin {

/// What is kept under one key: a JSON text, and the live object once somebody has asked for it.
struct SavedDataContainer {
  template <std::derived_from<ISaveObject> T>
  static SavedDataContainer Holding(int hash, std::shared_ptr<T> object) {
    return {.hash = hash,
            .Restored = true,
            .saveObject = std::move(object),
            .print = [](const ISaveObject& live) { return engine::ToJson(static_cast<const T&>(live)); }};
  }

  /// Makes the live object from the text. A damaged text is logged, and gives a new object.
  template <std::derived_from<ISaveObject> T>
  void Restore() {
    auto object = std::make_shared<T>();
    try {
      engine::FromJsonOverwrite(json, *object);
    } catch (const engine::JsonError& fault) {
      ReportDamage(fault);
      object = std::make_shared<T>();
    }
    print = Holding(hash, object).print;
    saveObject = std::move(object);
    Restored = true;
  }

  /// Brings the text up to date. Without a live object it stays as it was read.
  void Flush();
  void ReportDamage(const engine::JsonError& fault) const;

  int hash = 0;
  std::string json;
  bool Restored = false;
  std::shared_ptr<ISaveObject> saveObject;
  std::string (*print)(const ISaveObject&) = nullptr;
};

}  // namespace Pipkin
