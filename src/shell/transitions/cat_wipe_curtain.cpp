/*
 * Decides whether a point on the curtain takes a tap, by working out the same shape that the
 * shader cuts from it. While the wipe opens, the point is centred, turned by the tilt and scaled
 * to a head of radius 1, then measured against that head; outside it the curtain takes the tap,
 * inside it lets it through.
 */
#include "shell/transitions/cat_wipe_curtain.h"

#include "engine/render/materials/material.h"
#include "shell/transitions/screen_transition_controller.h"

namespace VantorFramework::SceneManagement {
namespace {

// As the shader "shaders/cat_wipe" draws it. Lengths are shares of the square's side.
constexpr float kLargestHead = 0.56F;
constexpr float kInk = 0.0045F;
constexpr float kHem = 0.016F;

// Signed distances, negative inside, from a head of radius 1.
float Ear(engine::Vec2 point) {
  const engine::Vec2 tip(0.86F, 1.2F);
  const engine::Vec2 fromTip = point - tip;
  const engine::Vec2 sides(glm::dot(fromTip, glm::normalize(engine::Vec2(1, 0.1F))),
                           glm::dot(fromTip, glm::normalize(engine::Vec2(-0.55F, 1))));
  // Beyond both sides the nearest point is the tip, so the distance to it is used; taking 0.1 off
  // below then rounds the ear's corner.
  const float wedge = std::min(sides.x, sides.y) > 0 ? glm::length(fromTip) : std::max(sides.x, sides.y);
  // Cuts the ear off below 0.3, where the head takes over.
  return std::max(wedge - 0.1F, 0.3F - point.y);
}

float Head(engine::Vec2 point) {
  // Mirrored, so that one ear serves for both.
  point.x = std::abs(point.x);
  // Shrinking x by 0.86 widens the head: at y = 0 it reaches 1 / 0.86, about 1.16.
  return std::min(glm::length(point * engine::Vec2(0.86F, 1)) - 1, Ear(point));
}

}  // namespace

bool CatWipeCurtain::Covers(engine::Vec2 local) const {
  if (!Image::Covers(local)) return false;
  const auto transition = GetComponent<ScreenTransitionController>();
  if (!material || !transition || !transition->IsOpening()) return true;
  const engine::Rect area = Rectangle().GetRect();
  const engine::Vec2 point = (local - area.Min()) / area.Size() - 0.5F;
  const float opening = material->GetFloat("_Opening");
  const float tilt = material->GetFloat("_Tilt");
  const engine::Vec2 turned(std::cos(tilt) * point.x + std::sin(tilt) * point.y,
                            -std::sin(tilt) * point.x + std::cos(tilt) * point.y);
  // The floor keeps the division below from being by zero when nothing is open yet.
  const float size = std::max(opening * kLargestHead, 0.0001F);
  // Closes the hole at the very start: at an opening of 0 this adds 0.016 + 2 * 0.0045 = 0.025,
  // more than the tiny head can offset, and it falls to 0 by an opening of 1/12.
  const float shut = (1 - std::min(opening * 12, 1.0F)) * (kHem + 2 * kInk);
  return Head(turned / size) * size + shut > 0;
}

}  // namespace VantorFramework::SceneManagement
