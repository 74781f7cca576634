/*
 * Runs an ad's countdown, one step a frame, and calls `finished` when it has run out; leaving
 * early means that call is not made.
 */
#include "services/ads/local/ad_player.h"

#include "engine/core/rounding.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"

namespace services {

using engine::Time;

void AdPlayer::Describe(engine::Type<AdPlayer>& type) {
  type.Field("seconds", &AdPlayer::seconds)
      .Field("countdown", &AdPlayer::countdown)
      .Field("progress", &AdPlayer::progress)
      .Field("finished", &AdPlayer::finished)
      .Operation("Click", &AdPlayer::Click);
}

void AdPlayer::OnCreate() {
  if (seconds > 0) StartRoutine(Play());
}

// With `seconds` at 5 and 1.2 played, the label shows 4, as 3.8 is rounded up, and the bar stands
// at 0.24.
engine::Routine AdPlayer::Play() {
  double played = 0;
  while (!Time::Reached(played, seconds)) {
    countdown->text = std::to_string(engine::CeilToInt(seconds - played));
    progress->fillAmount = float(played / seconds);
    co_await engine::NextFrame{};
    // Time spent away from the game is not time watched.
    played += std::min<double>(Time::UnscaledDeltaTime(), Time::kLongestFrame);
  }
  // The loop ends before it draws the last step, so the bar is filled here.
  progress->fillAmount = 1;
  finished.Invoke();
}

}  // namespace services
