/*
 * Lets the player choose one of several texts. A click runs Show, which clones the template row
 * for each option, activates the list, then sizes and scrolls the frame. A click on a row closes
 * the list and passes its index to SetValue, and the caption catches up in OnLateFrame.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/lifetime.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"

namespace engine {

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Base<Selectable>()
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value_)
      .Field("captionText", &Dropdown::captionText)
      .Field("list", &Dropdown::list)
      .Field("item", &Dropdown::item)
      .Field("frame", &Dropdown::frame)
      .Field("maxListHeight", &Dropdown::maxListHeight)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Operation("SetValue", &Dropdown::SetValue)
      .Operation("Show", &Dropdown::Show)
      .Operation("Hide", &Dropdown::Hide);
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

// With no options the old value stays, as there is no valid range to clamp to. With three options,
// 7 becomes 2.
void Dropdown::SetValueWithoutNotify(int value) {
  if (!options.empty()) value_ = std::clamp(value, 0, int(options.size()) - 1);
}

void Dropdown::Show() {
  if (IsExpanded() || options.empty()) return;
  // Rows outlive Hide and go only at the next opening, because Hide runs inside a row's own click
  // callback, where destroying it at once would take away the running button.
  for (const auto row : std::exchange(rows_, {})) DestroyImmediate(row);
  for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
  list->SetActive(true);
  PlaceFrame();
  // The first option scrolls to 1, the top, and the last to 0: option 1 of 5 gives 1 - 0.25 =
  // 0.75.
  if (const auto view = frame->GetComponentInChildren<ScrollView>()) {
    view->SetVerticalNormalizedPosition(1 - InverseLerp(0, float(options.size() - 1), float(value_)));
  }
}

void Dropdown::Hide() {
  if (list) list->SetActive(false);
}

void Dropdown::AddRow(int index) {
  const auto row = Instantiate(item, item->GetTransform().Parent());
  row->GetObject().SetName(options[index]);
  row->GetComponentInChildren<Label>(Inactive::Include)->text = options[index];
  if (const auto check = row->GetTransform().Find("Check")) check->GetObject().SetActive(index == value_);
  // Closes first, so that listeners to the change already find the list collapsed.
  row->onClick.Add(this, [this, index] {
    Hide();
    SetValue(index);
  });
  row->GetObject().SetActive(true);
  rows_.push_back(row->GetObject());
}

void Dropdown::PlaceFrame() {
  RectTransform& rows = *item->GetTransform().Parent().As<RectTransform>();
  // The rows are new, so the layout must be rebuilt before their sizes are read.
  ForceRebuildLayout(*frame);
  // The height that the frame needs around the rows' viewport. Rows of 900 with a trim of 20 want
  // 920, which a maxListHeight of 640 cuts to 640.
  const float trim = frame->Size().y - rows.Parent().As<RectTransform>()->Size().y;
  const float height = std::min(rows.Size().y + trim, maxListHeight);
  ResizeAlong(*frame, kVertical, height);

  const auto screen = GetComponentInParent<Canvas>()->RootCanvas().GetRectTransform();
  const Rect room = BoundsIn(Rectangle(), *screen);
  const float below = Rectangle().GetRect().y - room.y;
  const float above = room.Max().y - Rectangle().GetRect().Max().y;
  // 0 hangs the frame down from the bottom edge, 1 stands it on the top edge. A height of 400 with
  // 300 below and 500 above opens upwards, but with 200 above it still opens downwards.
  const float edge = below >= height || below >= above ? 0 : 1;
  frame->SetAnchors({frame->AnchorMin().x, edge}, {frame->AnchorMax().x, edge});
  frame->SetPivot({frame->Pivot().x, 1 - edge});
}

void Dropdown::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) Show();
}

// Rewritten each frame, so edits to `options` show without a call. An index outside the list gives
// an empty caption.
void Dropdown::OnLateFrame() {
  const bool chosen = value_ >= 0 && value_ < std::ssize(options);
  if (captionText) captionText->text = chosen ? std::string_view(options[value_]) : "";
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

}  // namespace engine
