#pragma once

#include "pipkin/core/simple_callback.h"
#include "support/sandbox.h"

namespace test {

/// A camera, an event system and the game's own start-up modules.
class PipkinSandbox : public Sandbox {
 public:
  explicit PipkinSandbox(const SandboxOptions& options = {}) : Sandbox(options) {
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographicSize": 9.6}})");
    Spawn(R"({"template": "parts/event_system"})");
    Spawn(R"({"template": "managers/pipkin"})");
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
