#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace Pipkin {

class Initializer;

/// Where the authoring tools list a kind of module. It does nothing in the game.
struct RegisterModuleAttribute {
  std::string_view Path;
  bool Core = false;
  int Order = 0;
};

/// The settings of one service, and the way to start it.
class InitModule : public engine::Asset {
 public:
  virtual std::string_view ModuleName() const = 0;
  virtual void CreateComponent() = 0;
};

/// The modules in their order: the tween engine and the save come before whatever uses them.
class ProjectInitSettings final : public engine::Asset {
 public:
  static void Describe(engine::Type<ProjectInitSettings>& type) {
    type.Field("modules", &ProjectInitSettings::modules_);
  }

  /// Entries may be none.
  const std::vector<engine::Ref<InitModule>>& Modules() const { return modules_; }

  void Init(Initializer&) const {
    for (const auto module : modules_) {
      if (module) module->CreateComponent();
    }
  }

  template <class T>
  engine::Ref<T> GetModule() const {
    for (const auto module : modules_) {
      if (const auto found = module.As<T>()) return found;
    }
    return nullptr;
  }

 private:
  std::vector<engine::Ref<InitModule>> modules_;
};

}  // namespace Pipkin
