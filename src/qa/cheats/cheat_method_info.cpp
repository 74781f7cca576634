/*
 * Builds a plain-text description of a cheat method from its registered class and method. It
 * starts either from those records or from two GUIDs, which are looked up first and then lead to
 * the same constructor. All texts are copied, so the result does not depend on the records
 * afterwards.
 */
#include "qa/cheats/cheat_method_info.h"

#include "engine/core/errors.h"
#include "qa/cheats/cheat_system_utility.h"

namespace {

// Finds the class first and then searches only within it, so a method's GUID counts only together
// with its own class's. Each miss throws with the GUID that was not found.
CheatMethodInfo Resolve(std::string_view classGuid, std::string_view methodGuid, bool isInternal) {
  const CheatClass* cheatClass = CheatSystemUtility::GetClassByGuid(classGuid);
  if (!cheatClass)
    throw engine::EmptyRefError(fmt::format("There's no Cheat Class with the GUID {}", classGuid));
  const CheatMethod* method = CheatSystemUtility::GetMethodInfoByGuid(*cheatClass, methodGuid);
  // The braces pick the constructor that takes the records, not the one that calls this function,
  // so there is no endless recursion.
  if (method) return {*cheatClass, *method, isInternal};
  throw engine::EmptyRefError(
      fmt::format("There's no Cheat Method in the class {} with the GUID {}", cheatClass->name, methodGuid));
}

}  // namespace

void CheatMethodInfo::ParameterInfo::Describe(engine::Type<ParameterInfo>& described) {
  described.Field("internalType", &ParameterInfo::internalType_)
      .Field("type", &ParameterInfo::type_)
      .Field("name", &ParameterInfo::name_)
      .Field("hasDefaultValue", &ParameterInfo::hasDefaultValue_)
      .Field("defaultValue", &ParameterInfo::defaultValue_);
}

CheatMethodInfo::ParameterInfo::ParameterInfo(const CheatParameter& parameter)
    : name_(parameter.name), hasDefaultValue_(parameter.defaultValue.has_value()) {
  // The flag is checked first because reading an empty optional is undefined.
  if (hasDefaultValue_) defaultValue_ = CheatValueText(*parameter.defaultValue);
  // The name and the default are already set here, so a parameter of such a type loses only its
  // type names.
  if (parameter.type == CheatValueType::Null) return;
  internalType_ = FullTypeName(parameter.type);
  type_ = ShortTypeName(parameter.type);
}

void CheatMethodInfo::Describe(engine::Type<CheatMethodInfo>& type) {
  type.Field("classGUID", &CheatMethodInfo::classGUID_)
      .Field("className", &CheatMethodInfo::className_)
      .Field("classDescription", &CheatMethodInfo::classDescription_)
      .Field("methodGUID", &CheatMethodInfo::methodGUID_)
      .Field("methodName", &CheatMethodInfo::methodName_)
      .Field("methodDescription", &CheatMethodInfo::methodDescription_)
      .Field("isInternal", &CheatMethodInfo::isInternal_)
      .Field("parameters", &CheatMethodInfo::parameters_);
}

// The flag is the caller's; the method's own attribute.IsInternal is not read. Each CheatParameter
// is converted by ParameterInfo's explicit constructor, in the declared order.
CheatMethodInfo::CheatMethodInfo(const CheatClass& cheatClass, const CheatMethod& method, bool isInternal)
    : classGUID_(cheatClass.attribute.GUID),
      className_(cheatClass.name),
      classDescription_(cheatClass.attribute.Description),
      methodGUID_(method.attribute.GUID),
      methodName_(method.name),
      methodDescription_(method.attribute.Description),
      isInternal_(isInternal),
      parameters_(method.parameters.begin(), method.parameters.end()) {}

// Resolve returns a complete object or throws, so a failed lookup never leaves a half-filled one.
CheatMethodInfo::CheatMethodInfo(std::string_view classGuid, std::string_view methodGuid, bool isInternal)
    : CheatMethodInfo(Resolve(classGuid, methodGuid, isInternal)) {}

void ExportedCheatMethodsData::Describe(engine::Type<ExportedCheatMethodsData>& type) {
  type.Field("methods", &ExportedCheatMethodsData::methods);
}
