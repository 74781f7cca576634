#pragma once

#include "engine/render/images/bitmap.h"
#include "support/process.h"
#include "support/sandbox.h"

namespace test {

/// An Xvfb of its own, without a window manager.
class XServer {
 public:
  explicit XServer(engine::Vec2Int size);
  ~XServer();

  /// The words that run `words` on this display, without sound.
  std::vector<std::string> Command(const std::vector<std::string>& words) const;

  /// Runs xdotool, and gives the first line that it prints. Throws when it fails.
  std::string Do(const std::string& arguments) const;

  /// What the screen shows now.
  engine::Bitmap Picture() const;

 private:
  engine::Vec2Int size_;
  TemporaryFolder folder_;
  Process server_;
  std::string display_;
};

}  // namespace test
