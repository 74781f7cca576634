/*
 * Carries a cheat call as text: two GUIDs, and a type name and a value for each argument. The
 * constructor writes typed arguments into that form, and GetArgumentObjects reads them back.
 */
#include "qa/cheats/cheat_method_invoke_info.h"

#include "engine/core/log.h"
#include "qa/cheats/cheat_system_utility.h"

void CheatMethodInvokeInfo::ParameterInfo::Describe(engine::Type<ParameterInfo>& described) {
  described.Field("type", &ParameterInfo::type).Field("value", &ParameterInfo::value);
}

void CheatMethodInvokeInfo::Describe(engine::Type<CheatMethodInvokeInfo>& type) {
  type.Field("classGUID", &CheatMethodInvokeInfo::classGUID)
      .Field("methodGUID", &CheatMethodInvokeInfo::methodGUID)
      .Field("parameters", &CheatMethodInvokeInfo::parameters);
}

CheatMethodInvokeInfo::CheatMethodInvokeInfo(std::string classGuid, std::string methodGuid,
                                             const std::vector<CheatValue>& arguments)
    : classGUID(std::move(classGuid)), methodGUID(std::move(methodGuid)) {
  for (const CheatValue& argument : arguments) {
    // The type name is stored beside the value because the text alone does not tell, for example,
    // a number from a string of digits.
    parameters.push_back({FullTypeName(TypeOfCheatValue(argument)), CheatValueText(argument)});
  }
}

// Looks the class up at each call, and gives null for a GUID that names none.
const CheatClass* CheatMethodInvokeInfo::GetClassType() const {
  return CheatSystemUtility::GetClassByGuid(classGUID);
}

CheatArguments CheatMethodInvokeInfo::GetArgumentObjects() const {
  CheatArguments arguments;
  for (const ParameterInfo& parameter : parameters) {
    arguments.push_back(ParseCheatValue(parameter.type, parameter.value));
    // The empty entry stays in the list, so later arguments keep their places and the count still
    // fits. In a call, ArgumentAs turns it into the type's own default, such as 0 for an int.
    if (!arguments.back()) engine::LogError("The value cannot be parsed.");
  }
  return arguments;
}

void ImportedCheatMethodsData::Describe(engine::Type<ImportedCheatMethodsData>& type) {
  type.Field("methods", &ImportedCheatMethodsData::methods);
}
