#pragma once

#include <set>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class Label;
}

/// Opens the id of a `<link="...">` in its object's label as an address, when a tap starts and ends on it.
class LinkOpener : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
 public:
  static constexpr int kNoLink = -1;

  static void Describe(engine::Type<LinkOpener>& type);

  // For a caller of `SetLinkColor`; taps do not recolour links.
  engine::Color hoveredColor = *engine::Color::Parse("#0059ff");
  engine::Color pressedColor = *engine::Color::Parse("#0000b7");
  engine::Color usedColor = *engine::Color::Parse("#ff00ff");
  engine::Color usedHoveredColor = *engine::Color::Parse("#fd5efd");
  engine::Color usedPressedColor = *engine::Color::Parse("#cf00cf");

  int HoveredLinkIndex() const { return hoveredLinkIndex_; }
  bool WasUsed(int linkIndex) const { return usedLinks_.contains(linkIndex); }

  /// Recolours a link with its underline, and gives the colours that its characters had.
  std::vector<engine::Color> SetLinkColor(int linkIndex, engine::Color color);
  void ResetLinkColor(int linkIndex, const std::vector<engine::Color>& startColors);

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  int LinkAt(engine::Vec2 screenPoint) const;

  engine::Ref<engine::Label> label_;
  std::set<int> usedLinks_;
  int hoveredLinkIndex_ = kNoLink;
  int pressedLinkIndex_ = kNoLink;
};
