#pragma once

#include <optional>

#include "engine/host/sdl/gl_window.h"
#include "engine/render/display.h"

namespace engine {

/// A display that nobody sees. It needs no window system, and touches GL only when a picture is asked for.
class OffscreenDisplay : public Display {
 public:
  explicit OffscreenDisplay(Vec2Int size) : size_(size) {}

  void Resize(Vec2Int size) { size_ = size; }

  Vec2Int DrawableSize() const override { return size_; }
  bool IsVisible() const override { return false; }
  void MakeCurrent() override;
  void Present() override {}

 private:
  Vec2Int size_;
  std::optional<SdlVideo> video_;
  std::optional<GlWindow> window_;
};

}  // namespace engine
