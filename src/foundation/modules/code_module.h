#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>
#include <string_view>

/// A named set of classes whose static operations configuration data may call by name.
class CodeModule {
 public:
  explicit CodeModule(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  template <class Signature>
  void AddOperation(const std::string& className, const std::string& operation, Signature* function) {
    classes_[className][operation] = function;
  }

  bool HasClass(const std::string& className) const { return classes_.contains(className); }

  /// Null when there is no such operation, or it has another signature.
  template <class Signature>
  Signature* FindOperation(const std::string& className, const std::string& operation) const {
    Signature* const* function = std::any_cast<Signature*>(Find(className, operation));
    return function ? *function : nullptr;
  }

 private:
  const std::any* Find(const std::string& className, const std::string& operation) const;

  std::string name_;
  std::map<std::string, std::map<std::string, std::any>> classes_;
};

/// The code modules of the running program.
class AppDomain {
 public:
  static AppDomain& CurrentDomain();

  /// The module of that name, which is made if there is none.
  CodeModule& Load(std::string_view name);
  const std::deque<CodeModule>& Modules() const { return modules_; }

 private:
  std::deque<CodeModule> modules_;
};

namespace AppDomainExtensions {

/// Null when no module has exactly that name.
const CodeModule* GetAssemblyByName(const AppDomain& domain, std::string_view assemblyName);

}  // namespace AppDomainExtensions
