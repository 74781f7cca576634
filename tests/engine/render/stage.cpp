/*
 * Builds the small scene that picture tests look at and turns its pixels into letters. The
 * constructor adds four SVG pictures to the caller's files for the sandbox and then spawns the
 * camera. Show runs a game frame before it draws, so the picture has that frame's state, and Cells
 * samples any bitmap, captured or read back.
 */
#include "engine/render/stage.h"

#include <GLES2/gl2.h>

namespace test {
namespace {

std::string Svg(int side, std::string_view shapes, std::string_view attributes = "") {
  return fmt::format(R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}" {1}>{2}</svg>)", side, attributes,
                     shapes);
}

std::map<std::string, std::string> WithPictures(std::map<std::string, std::string> files) {
  files["art/white.svg"] = Svg(100, R"(<path d="M0 0h100v100H0z" fill="#fff"/>)");
  // SVG's y grows downwards, so the red from 100 on is the lower half.
  files["art/halves.svg"] =
      Svg(200, R"(<path d="M0 0h200v200H0z" fill="#00f"/><path d="M0 100h200v100H0z" fill="#f00"/>)");
  files["art/frame.svg"] =
      Svg(300, R"(<path d="M0 0h300v300H0z" fill="#0f0"/><path d="M100 200h100v100H100z" fill="#f00"/>)",
          R"(data-border="100 200 100 0")");
  // The inner path runs the opposite way round, which under SVG's default fill rule leaves a hole.
  files["art/ring.svg"] = Svg(400, R"(<path d="M0 0h400v400H0zM100 100v200h200V100z" fill="#fff"/>)");
  return files;
}

char Initial(engine::Color32 color) {
  int bits = 0;
  for (const int channel : {color.r, color.g, color.b}) {
    if (channel > 8 && channel < 247) return '?';
    bits = bits * 2 + (channel > 127);
  }
  // Red, green and blue are the bits from high to low: yellow is 110, index 6.
  return ".BGCRMYW"[bits];
}

}  // namespace

Stage::Stage(std::map<std::string, std::string> files)
    : sandbox({.files = WithPictures(std::move(files))}),
      camera(sandbox.Spawn<engine::Camera>(
          R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographicSize": 4}})")) {}

engine::Bitmap Stage::Window::Read() const {
  engine::Bitmap picture;
  ReadInto(picture);
  return picture;
}

void Stage::Window::ReadInto(engine::Bitmap& picture) const {
  if (picture.Size() != DrawableSize()) picture = engine::Bitmap(DrawableSize());
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
  // OpenGL returns the bottom row first, while Cells reads from the top.
  picture.FlipRows();
}

std::vector<std::string> Stage::Cells(const engine::Bitmap& picture) {
  std::vector<std::string> rows;
  for (int y = kCell / 2; y < picture.Height(); y += kCell) {
    rows.emplace_back();
    for (int x = kCell / 2; x < picture.Width(); x += kCell) rows.back() += Initial(picture.At(x, y));
  }
  return rows;
}

void Stage::Show(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    sandbox.RunFrames();
    rendering.BeginFrame();
    rendering.Draw();
  }
}

}  // namespace test
