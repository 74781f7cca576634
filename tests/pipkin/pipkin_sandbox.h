#pragma once

#include "pipkin/core/simple_callback.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "support/sandbox.h"

namespace test {

/// A camera, an event system and start-up modules: the game's own, unless others are named.
class PipkinSandbox : public Sandbox {
 public:
  explicit PipkinSandbox(const SandboxOptions& options = {},
                         std::string_view initSettings = "ProjectInitSettings")
      : Sandbox(options) {
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographicSize": 9.6}})");
    Spawn(R"({"template": "parts/event_system"})");
    Spawn(fmt::format(R"({{"Initializer": {{"initSettings": "{}"}}}})", initSettings));
  }

  /// A main canvas with those children, and its pages ready.
  engine::Ref<Pipkin::UIController> SpawnPages(const std::string& children,
                                               const std::string& fields = "{}") {
    const auto ui = Spawn<Pipkin::UIController>(R"({"template": "parts/canvas", "UIController": )" + fields +
                                                R"(, "children": [)" + children + "]}");
    ui->Init();
    ui->InitPages();
    return ui;
  }
};

/// Counts the calls of the callbacks that it hands out.
struct CallCounter : engine::Object {
  Pipkin::SimpleCallback Callback() {
    return {this, [this] { ++calls; }};
  }

  int calls = 0;
};

}  // namespace test
