/*
 * Collects lines in one list shared by the whole program, each with the time at which it ends, and
 * later draws them as ribbons.
 */
#include "engine/render/lines/debug_lines.h"

#include "engine/render/lines/ribbon.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kWidthInPixels = 1.5F;

std::vector<DebugLines::Line> lines;

}  // namespace

void DebugLines::Draw(Vec3 from, Vec3 to, Color color, float duration, bool depthTest) {
  if (shown) lines.push_back({from, to, color, depthTest, Time::Now() + duration});
}

std::span<const DebugLines::Line> DebugLines::Lines() { return lines; }

void DebugLines::DropExpired() {
  std::erase_if(lines, [](const Line& line) { return Time::Reached(Time::Now(), line.until); });
}

void DebugLines::AddTo(DrawList& list) {
  for (const Line& line : lines) {
    Mat4 atStart(1);
    atStart[3] = Vec4(line.from, 1);
    list.SetTransform(atStart);
    // Turns pixels into units under the transform just set: at 100 pixels per unit the line is
    // 0.015 wide.
    const float width = kWidthInPixels / list.PixelsPerUnit().y;
    const RibbonPoint ends[] = {{{}, width, line.color}, {line.to - line.from, width, line.color}};
    DrawRibbon(list, nullptr, ends);
  }
}

}  // namespace engine
