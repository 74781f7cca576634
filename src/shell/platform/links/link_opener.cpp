/*
 * Follows which link of a label the pointer is over, and opens a link when a press and its release
 * both fall on it. `OnLateFrame`, `OnPointerDown` and `OnPointerUp` all ask `LinkAt`, which gives
 * `kNoLink` when there is nothing to hit. `SetLinkColor` and `ResetLinkColor` form a pair: the
 * first returns the colours that the second puts back.
 */
#include "shell/platform/links/link_opener.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/text/layout/rich_text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/events/pointer_event.h"

void LinkOpener::Describe(engine::Type<LinkOpener>& type) {
  type.Field("hoveredColor", &LinkOpener::hoveredColor)
      .Field("pressedColor", &LinkOpener::pressedColor)
      .Field("usedColor", &LinkOpener::usedColor)
      .Field("usedHoveredColor", &LinkOpener::usedHoveredColor)
      .Field("usedPressedColor", &LinkOpener::usedPressedColor);
}

void LinkOpener::OnCreate() {
  label_ = GetComponent<engine::Label>();
  // Pointer events reach the label only if it can be hit by raycasts.
  label_->raycastTarget = true;
}

void LinkOpener::OnLateFrame() { hoveredLinkIndex_ = LinkAt(engine::Input::PointerPosition()); }

void LinkOpener::OnPointerDown(engine::PointerEvent& event) {
  pressedLinkIndex_ = LinkAt(event.position);
  // Sets the hover at once, without waiting for the next late frame.
  if (pressedLinkIndex_ != kNoLink) hoveredLinkIndex_ = pressedLinkIndex_;
}

void LinkOpener::OnPointerUp(engine::PointerEvent& event) {
  // Cleared whatever follows, so a press counts for one release only. Sliding off the link before
  // letting go cancels the click.
  const int pressed = std::exchange(pressedLinkIndex_, kNoLink);
  if (pressed == kNoLink || pressed != LinkAt(event.position)) return;
  usedLinks_.insert(pressed);
  engine::Application::OpenUrl(label_->Content().links[pressed].value);
}

int LinkOpener::LinkAt(engine::Vec2 screenPoint) const {
  const auto canvas = label_ ? label_->GetCanvas() : nullptr;
  if (!canvas) return kNoLink;
  // The canvas's event camera is needed to turn the screen point into the rectangle's own space,
  // where the label looks up its links.
  const auto point =
      engine::ScreenPointToLocalPointInRectangle(*GetRectTransform(), screenPoint, canvas->EventCamera());
  return point ? label_->LinkAt(*point) : kNoLink;
}

std::vector<engine::Color> LinkOpener::SetLinkColor(int linkIndex, engine::Color color) {
  const engine::TagSpan link = label_->Content().links.at(linkIndex);
  std::vector<engine::Color> startColors;
  // `end` is exclusive: a link from 4 to 7 gives three colours, for characters 4, 5 and 6.
  for (int i = link.first; i < link.end; ++i) {
    startColors.push_back(label_->CharacterColor(i));
    label_->SetCharacterColor(i, color);
  }
  return startColors;
}

void LinkOpener::ResetLinkColor(int linkIndex, const std::vector<engine::Color>& startColors) {
  const engine::TagSpan link = label_->Content().links.at(linkIndex);
  // Character 4 of that link takes colour 0. The text must not have changed since the colours were
  // taken; `at` throws if there are too few.
  for (int i = link.first; i < link.end; ++i) label_->SetCharacterColor(i, startColors.at(i - link.first));
}
