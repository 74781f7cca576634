/*
 * Holds texts and flags that describe a cheat method, with accessors but no setters. Accessors of
 * texts and of the parameter list return references into the object, so these must not outlive it.
 * Apart from the constructors, the members are reachable through the fields that Describe
 * registers.
 */
#pragma once

#include "engine/types/type.h"
#include "qa/cheats/cheat_class.h"

/// One cheat method, as testers and the QA server are told of it.
class CheatMethodInfo {
 public:
  class ParameterInfo {
   public:
    static void Describe(engine::Type<ParameterInfo>& described);

    // Gives empty texts and no default value.
    ParameterInfo() = default;
    /// A type that cannot be typed as a text has empty names.
    explicit ParameterInfo(const CheatParameter& parameter);

    /// "System.Int32"
    const std::string& InternalType() const { return internalType_; }
    /// "Int32"
    const std::string& Type() const { return type_; }
    const std::string& Name() const { return name_; }
    bool HasDefaultValue() const { return hasDefaultValue_; }
    // Empty when there is no default; HasDefaultValue tells that apart from a default whose text
    // is empty.
    const std::string& DefaultValue() const { return defaultValue_; }

   private:
    std::string internalType_, type_, name_;
    bool hasDefaultValue_ = false;
    std::string defaultValue_;
  };

  static void Describe(engine::Type<CheatMethodInfo>& type);

  CheatMethodInfo() = default;
  // Copies what it needs, so neither argument has to outlive the call.
  CheatMethodInfo(const CheatClass& cheatClass, const CheatMethod& method, bool isInternal);
  /// Throws `EmptyRefError` when either GUID names nothing.
  CheatMethodInfo(std::string_view classGuid, std::string_view methodGuid, bool isInternal);

  const std::string& ClassGUID() const { return classGUID_; }
  const std::string& ClassName() const { return className_; }
  const std::string& ClassDescription() const { return classDescription_; }
  const std::string& MethodGUID() const { return methodGUID_; }
  const std::string& MethodName() const { return methodName_; }
  const std::string& MethodDescription() const { return methodDescription_; }
  bool IsInternal() const { return isInternal_; }
  const std::vector<ParameterInfo>& Parameters() const { return parameters_; }

 private:
  std::string classGUID_, className_, classDescription_;
  std::string methodGUID_, methodName_, methodDescription_;
  bool isInternal_ = false;
  // In the order of the method's declaration, which is also the order in which CheatMethod::call
  // takes its arguments.
  std::vector<ParameterInfo> parameters_;
};

// Wraps the list in an object with the single field "methods", the name that
// ImportedCheatMethodsData uses for its list too.
struct ExportedCheatMethodsData {
  static void Describe(engine::Type<ExportedCheatMethodsData>& type);

  std::vector<CheatMethodInfo> methods;
};
