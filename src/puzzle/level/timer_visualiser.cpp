/*
 * Links a label and a fill image to one `GameplayTimer`: `Show` subscribes and draws the present
 * span at once, the timer's event redraws it from then on, and `Hide` unsubscribes.
 */
#include "puzzle/level/timer_visualiser.h"

#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "puzzle/level/gameplay_timer.h"

void TimerVisualiser::Describe(engine::Type<TimerVisualiser>& type) {
  type.Field("timerText", &TimerVisualiser::timerText).Field("fillImage", &TimerVisualiser::fillImage);
}

void TimerVisualiser::Show(engine::Ref<GameplayTimer> timer) {
  // Must precede the assignment: it unsubscribes through `timer_`, which still names the former
  // timer here.
  StopListening();
  timer_ = timer;
  GetObject().SetActive(true);
  timer->OnTimeSpanChanged.Add(this, &TimerVisualiser::OnTimeChanged);
  OnTimeChanged(timer->CurrentTimeSpan());
}

void TimerVisualiser::Hide() {
  GetObject().SetActive(false);
  StopListening();
}

void TimerVisualiser::OnTimeChanged(engine::TimeSpan span) {
  timerText->text = engine::Format("{0:mm\\:ss}", span);
}

void TimerVisualiser::SetFreezeFillAmount(float amount) { fillImage->fillAmount = amount; }

void TimerVisualiser::StopListening() {
  if (timer_) timer_->OnTimeSpanChanged.RemoveAllOf(this);
}
