#pragma once

#include <gmock/gmock.h>

#include "flowkit/flow/flowchart.h"
#include "support/sandbox.h"

namespace test {

/// A game with an event system, in which flowcharts are told and tapped through.
class StorySandbox : public Sandbox {
 public:
  using Texts = std::vector<std::string>;

  explicit StorySandbox(const SandboxOptions& options = {}) : Sandbox(options) {
    Spawn(R"({"template": "parts/event_system"})");
  }

  /// A story with the game's cast and these blocks. `components` are further members of its object.
  engine::Ref<Flowkit::Flowchart> Story(const std::string& blocks, const std::string& components = "") {
    const std::string rest = components.empty() ? "" : ", " + components;
    return Spawn(R"({"template": "dialogue/story", "GlimFlowchart": {"blocks": {)" + blocks + "}}" + rest +
                 "}")
        ->GetComponent<Flowkit::Flowchart>();
  }

  /// Starts such a story, whose one block "Init" has these commands.
  engine::Ref<Flowkit::Flowchart> Tell(const std::string& commands, const std::string& components = "") {
    const auto story = Story(R"("Init": [)" + commands + "]", components);
    log.TakeInfos();
    story->ExecuteBlock("Init");
    return story;
  }

  void TapOn() {
    Tap({270, 200});
    RunFrames(2);
  }

  /// Lets the present line be typed out, gives what is on the screen, and taps.
  Texts ReadLine() {
    RunSeconds(4);
    const Texts texts = Look().texts;
    TapOn();
    return texts;
  }
};

}  // namespace test
