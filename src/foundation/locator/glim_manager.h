#pragma once

#include "foundation/locator/glim_tool_manager.h"

namespace Glimmerbark::RivirevarerManager {

/// Initialises every tool manager of the loaded scenes. A scene holds this or `Glim`, never both.
class GlimManager : public engine::Component {
 public:
  static engine::Ref<GlimManager> Instance();

  template <class T>
  static engine::Ref<T> GetManager() {
    if (!Instance()) return nullptr;
    for (const auto& manager : Instance()->managers_) {
      if (const auto found = manager.template As<T>()) return found;
    }
    return nullptr;
  }

 private:
  void OnCreate() override;

  std::vector<engine::Ref<GlimToolManager>> managers_;
};

}  // namespace Glimmerbark::RivirevarerManager
