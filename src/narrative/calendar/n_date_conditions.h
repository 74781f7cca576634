#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/types/flags.h"
#include "engine/types/type.h"
#include "foundation/save/persistent_type_data.h"

enum class NDateConditionsFlags { Boolean = 1 };

struct ObjectCondition {
  using Value = Glimmerbark::VeziRivezurev::PlainValue;

  std::string conditionName;
  Value value;
};

struct BoolCondition {
  static void Describe(engine::Type<BoolCondition>& type);

  std::string conditionName;
  bool active = false;
};

/// What a named setting must be for a calendar rule to apply.
class NModifierConditions {
 public:
  virtual ~NModifierConditions() = default;

  virtual NDateConditionsFlags Type() const = 0;
  virtual bool CompareValue(std::string_view configName, const ObjectCondition::Value& value) const = 0;
  virtual ObjectCondition GetCondition() const = 0;
};

class NBooleanCondition final : public NModifierConditions {
 public:
  static void Describe(engine::Type<NBooleanCondition>& type);

  BoolCondition condition;

  NDateConditionsFlags Type() const override { return NDateConditionsFlags::Boolean; }
  /// A number is true unless it is 0. A text other than "True" or "False" throws `FormatError`.
  bool CompareValue(std::string_view configName, const ObjectCondition::Value& value) const override;
  ObjectCondition GetCondition() const override { return {condition.conditionName, condition.active}; }
};

/// Holds when all the conditions that its flags switch on do.
struct NDateConditionsGroup {
  static void Describe(engine::Type<NDateConditionsGroup>& type);

  engine::Flags<NDateConditionsFlags> conditionFlags;
  NBooleanCondition internalBoolean;

  bool CompareValue(std::string_view configName, const ObjectCondition::Value& value) const;
  std::vector<ObjectCondition> GetConditions() const { return {internalBoolean.GetCondition()}; }
};

/// Holds when any of its groups does, or when it has none.
struct NDateConditions {
  static void Describe(engine::Type<NDateConditions>& type);

  std::vector<NDateConditionsGroup> groups;

  bool CompareValue(std::string_view configName, const ObjectCondition::Value& value) const;
  /// None without groups.
  std::optional<std::vector<ObjectCondition>> GetConditions() const;
};
