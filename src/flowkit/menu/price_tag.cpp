/*
 * Splits a label's text into wording and price, then shows or hides the button's tag by the
 * result. The label is rewritten only when a price is shown. Tag and child labels are looked up on
 * each call, so nothing is kept between calls.
 */
#include "flowkit/menu/price_tag.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/transform.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"

namespace Flowkit {

namespace {

struct PricedText {
  std::string text;
  std::string price;
};

// Without an opening tag, open is npos and a search from there gives npos too, so one check covers
// both tags. With the opening tag at 4 and the closing one at 12, the price is the 12 - 4 - 7 = 1
// character at 11. Text after the closing tag is dropped.
std::optional<PricedText> SplitPrice(const std::string& text) {
  constexpr std::string_view kOpen = "<price>";
  const auto open = text.find(kOpen);
  const auto close = text.find("</price>", open);
  if (close == text.npos) return std::nullopt;
  return PricedText{text.substr(0, open), text.substr(open + kOpen.size(), close - open - kOpen.size())};
}

void SetShown(engine::CanvasGroup& group, bool shown) {
  group.alpha = shown ? 1 : 0;
  group.interactable = group.blocksRaycasts = shown;
}

void WritePrice(const engine::Transform& tag, const std::string& price) {
  for (const char* name : {"price", "priceShadow"}) {
    // Either child may be absent, but one that exists must have a label at or below it.
    if (const auto child = tag.Find(name))
      child->GetComponentInChildren<engine::Label>(engine::Inactive::Include)->text = price;
  }
}

}  // namespace

void ShowPriceTag(engine::Button& button, engine::Label& label) {
  const auto tag = button.GetTransform().Find("Ammount");
  if (!tag) return;
  const std::string line = engine::Replace(engine::Replace(label.text, "\r", ""), "\n", "");
  engine::Log("Check If Price: " + line);
  const auto priced = SplitPrice(line);
  const bool costs = priced && priced->price != "0";
  SetShown(*tag->GetComponent<engine::CanvasGroup>(), costs);
  if (!costs) return;
  engine::Log("Has Price; 1 {} {}", priced->text, priced->price);
  label.text = priced->text;
  WritePrice(*tag, priced->price);
}

}  // namespace Flowkit
