#pragma once

#include "engine/host/headless/offscreen_display.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/render_system.h"
#include "support/sandbox.h"

namespace test {

/// A small visible display, 6 by 8 world units at 20 pixels each, with a black camera and a few pictures:
/// "white" (1 by 1 units), "halves" (2 by 2; red below, blue above), "frame" (sliced; green around red) and
/// "ring" (4 by 4, with a hole of 2 by 2).
class Stage {
 public:
  static constexpr int kCell = 20;

  struct Window final : engine::OffscreenDisplay {
    using OffscreenDisplay::OffscreenDisplay;
    bool IsVisible() const override { return visible; }
    /// Keeps what was painted into the window, if it reads what it shows.
    void Present() override {
      ++presented;
      if (readsShown) ReadInto(shown);
    }
    /// What the framebuffer holds now.
    engine::Bitmap Read() const;
    /// The same, into a picture that is reused when it has the size.
    void ReadInto(engine::Bitmap& picture) const;
    /// Nothing ever clears the framebuffer between frames.
    bool KeepsPicture() const override { return keepsPicture; }

    bool visible = true;
    bool keepsPicture = false;
    bool readsShown = true;
    int presented = 0;
    engine::Bitmap shown;
  };

  explicit Stage(std::map<std::string, std::string> files = {});

  /// The middle of each unit, row by row from the top: the initial of its colour, "." for black, "?" for a
  /// mix.
  static std::vector<std::string> Cells(const engine::Bitmap& picture);
  std::vector<std::string> Cells() { return Cells(rendering.CaptureDisplay()); }

  /// Runs frames and shows each.
  void Show(int frames = 1);

  Sandbox sandbox;
  Window window{{6 * kCell, 8 * kCell}};
  engine::RenderSystem rendering{window};
  engine::Ref<engine::Camera> camera;
};

}  // namespace test
