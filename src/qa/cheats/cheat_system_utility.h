#pragma once

#include <list>
#include <string_view>

#include "engine/core/type_name.h"
#include "qa/cheats/cheat_definition.h"

/// The cheat classes, in the order they were registered. What it hands out of a class stays until that class
/// is unregistered. GUIDs match in any letter case, and the first match wins.
class CheatSystemUtility {
 public:
  /// Registering a class again changes nothing.
  template <std::derived_from<CheatDefinition> T>
  static void Register() {
    static_assert(!std::is_abstract_v<T>, "an abstract class is no cheat class");
    if (auto* cheatClass = Add(engine::TypeName<T>())) {
      CheatDeclaration<T> declaration(*cheatClass);
      T::Declare(declaration);
    }
  }
  /// Takes a class out of the list, as a test does with a class of its own when it ends. Unknown, it changes
  /// nothing.
  template <std::derived_from<CheatDefinition> T>
  static void Unregister() {
    Remove(engine::TypeName<T>());
  }

  static const std::list<CheatClass>& GetAllCheatClasses() { return classes_; }
  static const std::vector<CheatMethod>& GetAllCheatMethods(const CheatClass& cheatClass) {
    return cheatClass.methods;
  }
  static const CheatClassAttribute& GetAttributteFromClass(const CheatClass& cheatClass) {
    return cheatClass.attribute;
  }
  static const CheatMethodAttribute& GetAttributteFromMethod(const CheatMethod& method) {
    return method.attribute;
  }

  // Null when there is none. What they find carries its `attribute`.
  static const CheatClass* GetClassByGuid(std::string_view guid);
  static const CheatMethod* GetMethodInfoByGuid(const CheatClass& cheatClass, std::string_view guid);

 private:
  /// Null when a class of that name is listed already.
  static CheatClass* Add(std::string_view cppName);
  static void Remove(std::string_view cppName);

  // The classes are the process's own, as its types are: each world registers them again, which changes
  // nothing.
  static inline std::list<CheatClass> classes_;
};
