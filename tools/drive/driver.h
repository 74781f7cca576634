#pragma once

#include <string>
#include <string_view>

#include "drive/controls.h"

namespace drive {

/// The protocol of docs/driver.md: one command a line, each answered with one line of JSON.
class Driver {
 public:
  Driver(engine::HeadlessHost& host, engine::Engine& engine) : controls_(host, engine) {}

  /// Never throws: what goes wrong is in the answer.
  std::string Execute(std::string_view line);

  Controls& GetControls() { return controls_; }

 private:
  Controls controls_;
};

}  // namespace drive
