#pragma once

#include <deque>
#include <string_view>

#include "engine/core/type_name.h"
#include "qa/cheats/cheat_definition.h"

/// The cheat classes, in the order they were registered. What it hands out stays for the run. GUIDs match in
/// any letter case, and the first match wins.
class CheatSystemUtility {
 public:
  /// Registering a class again changes nothing.
  template <std::derived_from<CheatDefinition> T>
  static void Register() {
    static_assert(!std::is_abstract_v<T>, "an abstract class is no cheat class");
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    CheatDeclaration<T> declaration(Add(engine::TypeName<T>()));
    T::Declare(declaration);
  }

  static const std::deque<CheatClass>& GetAllCheatClasses() { return classes_; }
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
  static CheatClass& Add(std::string_view cppName);

  static inline std::deque<CheatClass> classes_;
};
