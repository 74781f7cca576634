#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/preferences/preferences.h"
#include "foundation/locator/glim.h"
#include "support/sandbox.h"

namespace test {

/// A player of that age, on an empty screen. `Start` brings the game's shared managers.
class Customer : public Sandbox {
 public:
  explicit Customer(int age = 30, const SandboxOptions& options = {}) : Sandbox(options) {
    engine::Preferences::SetInt("PlayerAge", age);
  }

  /// By the end, every service has answered.
  void Start() {
    for (const char* part : {"managers/camera", "parts/event_system", "managers/glim"}) {
      glim = Spawn(fmt::format(R"({{"template": "{}"}})", part));
    }
    Spawn(R"({"BackKey": {}})");
    RunFrames(5);
    Events();
  }

  bool Sees(std::string_view button) {
    return std::ranges::count(Look().buttons, button, &drive::ButtonView::name) > 0;
  }

  /// Those since the last call.
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : Events()) names.push_back(event.name);
    return names;
  }

  engine::Ref<engine::SceneObject> glim;
  /// Owns a test's callbacks.
  engine::Object owner;
};

}  // namespace test
