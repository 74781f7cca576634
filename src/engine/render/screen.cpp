#include "engine/render/screen.h"

#include "engine/scene/per_world.h"

namespace engine {
namespace {

constexpr float kNarrowest = 9.0F / 21;
constexpr float kWidest = 3.0F / 4;
constexpr float kPhoneHeightInInches = 5.5F;

// Each world's render system fits them to its display before anything is drawn.
Vec2Int displaySize{540, 960};
Vec2Int screenSize = displaySize;
/// Each world's screen has no notch until its platform says so.
struct Insets {
  float top = 0;
  float bottom = 0;
};
PerWorld<Insets> insets;

}  // namespace

Vec2Int Screen::Size() { return screenSize; }

Rect Screen::SafeArea() {
  return {0, insets->bottom, float(Width()), Height() - insets->top - insets->bottom};
}

void Screen::SetSafeInsets(float top, float bottom) { *insets = {top, bottom}; }

float Screen::Dpi() { return Height() / kPhoneHeightInInches; }

void Screen::FitInto(Vec2Int drawableSize) {
  if (drawableSize.x <= 0 || drawableSize.y <= 0) return;
  displaySize = drawableSize;
  const Vec2 largest = glm::round(Vec2(displaySize.y * kWidest, displaySize.x / kNarrowest));
  screenSize = glm::min(displaySize, Vec2Int(largest));
}

Vec2Int Screen::Origin() { return (displaySize - screenSize) / 2; }

Vec2 Screen::FromDisplay(Vec2 displayPixel) {
  return Vec2(displayPixel.x, displaySize.y - displayPixel.y) - Vec2(Origin());
}

Vec2 Screen::ToDisplay(Vec2 screenPosition) {
  const Vec2 fromBottom = screenPosition + Vec2(Origin());
  return {fromBottom.x, displaySize.y - fromBottom.y};
}

}  // namespace engine
