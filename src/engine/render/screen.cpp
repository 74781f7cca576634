#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kNarrowest = 9.0F / 21;
constexpr float kWidest = 3.0F / 4;
constexpr float kPhoneHeightInInches = 5.5F;

Vec2Int displaySize{540, 960};
Vec2Int screenSize = displaySize;
float topInset = 0;
float bottomInset = 0;

}  // namespace

Vec2Int Screen::Size() { return screenSize; }

Rect Screen::SafeArea() { return {0, bottomInset, float(Width()), Height() - topInset - bottomInset}; }

void Screen::SetSafeInsets(float top, float bottom) {
  topInset = top;
  bottomInset = bottom;
}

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
