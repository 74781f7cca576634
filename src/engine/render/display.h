#pragma once

#include "engine/core/math.h"

namespace engine {

/// What drawing needs from the host: somewhere to show a picture. `OffscreenDisplay` is the one for
/// headless runs.
class Display {
 public:
  virtual ~Display() = default;

  /// In pixels, which on a dense screen are more than the window's own units.
  virtual Vec2Int DrawableSize() const = 0;

  /// Whether anyone could see a frame now: false when minimised or headless. Then frames are not even listed.
  virtual bool IsVisible() const = 0;

  /// Makes an OpenGL ES 2 context current, creating it on first use. Throws when there can be none.
  /// A window's own framebuffer needs 8 bits of stencil and no depth.
  virtual void MakeCurrent() = 0;

  /// Shows what was drawn. Not called for an unchanged picture, so the host paces frames by itself.
  virtual void Present() = 0;

  /// Whether the framebuffer still holds what was presented, for the next picture to paint over in part.
  virtual bool KeepsPicture() const { return false; }
};

}  // namespace engine
