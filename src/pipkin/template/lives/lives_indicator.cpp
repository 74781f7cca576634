/*
 * Displays the lives count, the countdown and the button that opens the panel. `Init` supplies the
 * limits and texts that the count and duration setters need. The button's visibility follows the
 * count, and the width of the duration text follows the button.
 */
#include "pipkin/template/lives/lives_indicator.h"

#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/template/lives/add_lives_panel.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"

namespace Pipkin {
namespace {

constexpr float kFadeSeconds = 0.3F;

}  // namespace

void LivesIndicator::Describe(engine::Type<LivesIndicator>& type) {
  type.Field("livesCountText", &LivesIndicator::livesCountText)
      .Field("infinityImage", &LivesIndicator::infinityImage)
      .Field("durationText", &LivesIndicator::durationText)
      .Field("addButton", &LivesIndicator::addButton)
      .Field("addLivesPanel", &LivesIndicator::addLivesPanel)
      .Field("canvasGroup", &LivesIndicator::canvasGroup);
}

void LivesIndicator::OnEnable() { LivesManager::AddIndicator(this); }
void LivesIndicator::OnDisable() { LivesManager::RemoveIndicator(this); }

void LivesIndicator::Init(engine::Ref<LivesData> data) {
  if (data_) return;
  data_ = data;
  // Without a panel the button is hidden, so the handler bound below has nothing to open.
  addButton->GetObject().SetActive(bool(addLivesPanel));
  addButton->onClick.Add(addLivesPanel, [panel = addLivesPanel] { panel->Show(); });
}

void LivesIndicator::Show() {
  canvasGroup->alpha = 0;
  DOFade(canvasGroup, 1, kFadeSeconds);
}

// Only fades: the object stays active and registered.
void LivesIndicator::Hide() { DOFade(canvasGroup, 0, kFadeSeconds); }

void LivesIndicator::SetInfinite(bool isInfinite) {
  infinityImage->GetObject().SetActive(isInfinite);
  livesCountText->GetObject().SetActive(!isInfinite);
}

void LivesIndicator::SetTextSize(bool fullPanel) {
  const auto rect = durationText->GetRectTransform();
  // Only the horizontal offsets change. The full width gains 25 units on the left and 62 on the
  // right.
  rect->SetOffsets({fullPanel ? 70 : 95, rect->OffsetMin().y}, {fullPanel ? -38 : -100, rect->OffsetMax().y});
}

void LivesIndicator::SetLivesCount(int count) {
  if (!data_) return;
  livesCountText->text = std::to_string(count);
  // With the default maximum of 5, a count of 4 shows the button if there is a panel, while 5
  // hides it and writes the full text.
  addButton->GetObject().SetActive(count != data_->maxLivesCount && addLivesPanel);
  if (count == data_->maxLivesCount) FullText();
}

void LivesIndicator::FullText() {
  if (!data_) return;
  durationText->text = data_->fullText;
  SetTextSize(true);
}

void LivesIndicator::SetDuration(engine::TimeSpan duration) {
  if (!data_) return;
  durationText->text = engine::Format(
      duration.TotalHours() >= 1 ? data_->longTimespanFormat : data_->timespanFormat, duration);
  // Reads the button as `SetLivesCount` left it, so a new count should be set before the duration.
  SetTextSize(!addButton->GetObject().ActiveSelf());
}

}  // namespace Pipkin
