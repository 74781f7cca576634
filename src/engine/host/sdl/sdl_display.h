#pragma once

#include <string>

#include "engine/host/device.h"
#include "engine/host/sdl/gl_window.h"
#include "engine/render/display.h"

namespace engine {

class Bitmap;

/// The game's window. It stays hidden until `Show`, so a start that fails flashes nothing.
class SdlDisplay : public Display {
 public:
  /// Of the size that `FitToDesktop` gives for the desktop. Throws `HostError`.
  SdlDisplay(const std::string& title, Vec2Int size, bool fullScreen);

  void SetIcon(const Bitmap& icon);
  void Show();
  /// Fits the desktop as a new window does.
  void Resize(Vec2Int size);
  bool IsFullScreen() const;
  DisplayMode Mode() const;
  /// In the window's own units, in which SDL reports the mouse.
  Vec2Int WindowSize() const;

  /// Whether a picture has waited for the display's refresh since this was last asked.
  bool TakeSynchronised() { return std::exchange(synchronised_, false); }
  /// The processor time that handing pictures to the window took this thread since this was last asked.
  double TakePresentMilliseconds() { return std::exchange(presentMilliseconds_, 0.0); }

  Vec2Int DrawableSize() const override;
  bool IsVisible() const override;
  void MakeCurrent() override {}
  void Present() override;
  bool KeepsPicture() const override { return keepsPicture_; }

 private:
  SdlVideo video_;
  GlWindow window_;
  bool hasVsync_;
  bool keepsPicture_;
  bool synchronised_ = false;
  double presentMilliseconds_ = 0;
};

}  // namespace engine
