/*
 * Animates a popup between its hidden place and its authored one while the background fades along.
 * `Prepare` has to run before the first slide, since it records the place and colour that
 * `SlideIn` returns to.
 */
#include "pipkin/template/lives/lives_popup.h"

#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/tween/shapes/rect_transform_tween_cases.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"

namespace Pipkin {
namespace {

constexpr float kSlideSeconds = 0.3F;

}  // namespace

void LivesPopup::SetLivesCount(int count) { livesAmountText->text = std::to_string(count); }
void LivesPopup::SetTime(const std::string& time) { timeText->text = time; }

void LivesPopup::Prepare(SimpleCallback onVideo, SimpleCallback onClose) {
  // A second call would bind the buttons twice and might record a position in mid-slide as the
  // open one.
  if (std::exchange(isPrepared_, true)) return;
  showPos_ = panel->AnchoredPosition();
  backColor_ = backgroundImage->color;
  button->onClick.Add(std::move(onVideo));
  closeButton->onClick.Add(std::move(onClose));
}

void LivesPopup::SlideIn() {
  // Jumps to the hidden look first, so each opening plays from the start.
  backgroundImage->color = engine::Color::Clear();
  panel->SetAnchoredPosition(hidePos);
  Slide(showPos_, backColor_, Ease::Type::SineOut);
}

void LivesPopup::SlideOut(SimpleCallback onHidden) {
  Slide(hidePos, engine::Color::Clear(), Ease::Type::SineIn)->OnComplete(std::move(onHidden));
}

TweenCasePtr LivesPopup::Slide(engine::Vec2 position, engine::Color color, Ease::Type easing) {
  // Stops both tweens of the previous slide, so that opening during a close does not leave two
  // motions pulling at the same panel.
  std::exchange(motion_, {}).Kill();
  motion_ += DOColor(backgroundImage, color, kSlideSeconds);
  TweenCasePtr slide = DOAnchoredPosition(panel, position, kSlideSeconds)->SetEasing(easing);
  motion_ += slide;
  // The position tween stands for the whole slide: the colour takes equally long, and `SlideOut`
  // hangs its callback on this one.
  return slide;
}

void LivesPopup::PlayLifeSound() const {
  if (lifeRecievedAudio) AudioController::PlaySound(lifeRecievedAudio);
}

}  // namespace Pipkin
