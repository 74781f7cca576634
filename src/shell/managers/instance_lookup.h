#pragma once

#include "engine/scene/component.h"

namespace VantorFramework {

/// The search behind the `Instance` of one component type.
class InstanceLookup {
 public:
  /// Which instances are named after their type and kept across scene loads.
  enum class Adopt { Created, FoundOrCreated };

  InstanceLookup(const engine::TypeInfo& type, Adopt adopt) : type_(type), adopt_(adopt) {}

  /// The one known, else the first in the loaded scenes, else a new one. None once `quitting`.
  engine::ObjectId Get(bool quitting);

 private:
  engine::Ref<engine::Component> Find() const;
  engine::Ref<engine::Component> Create() const;

  const engine::TypeInfo& type_;
  Adopt adopt_;
  engine::Ref<engine::Component> instance_;
};

}  // namespace VantorFramework
