/*
 * Runs one routine per child, which waits its turn, carries the child along an arc, hides it and
 * refreshes the counter. Prepare has to come before Launch, since it stops every routine of this
 * component. The counter shows the live amount at each landing, not a share per flyer.
 */
#include "puzzle/windows/reward_flight.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "shell/currency/currency_manager.h"

using namespace engine;

namespace {

/// From `start` to `end`, bulging sideways by `bend` times their distance.
Vec3 AlongArc(Vec3 start, Vec3 end, float bend, float share) {
  const Vec3 way = end - start;
  // The bulge is at right angles to the way, and its factor is 0 at both ends and 1 halfway. From
  // (0, 0) to (100, 0) with a bend of 0.2, the midpoint is (50, 20).
  return start + way * share + Vec3(-way.y, way.x, 0) * (bend * 4 * share * (1 - share));
}

}  // namespace

void RewardFlight::Describe(Type<RewardFlight>& type) {
  type.Field("from", &RewardFlight::from_)
      .Field("to", &RewardFlight::to_)
      .Field("amountText", &RewardFlight::amountText_)
      .Field("currency", &RewardFlight::currency_)
      .Field("delay", &RewardFlight::delay_)
      .Field("interval", &RewardFlight::interval_)
      .Field("duration", &RewardFlight::duration_)
      .Field("startScale", &RewardFlight::startScale_)
      .Field("onLanded", &RewardFlight::onLanded_);
}

void RewardFlight::Prepare() {
  StopAllRoutines();
  // A routine stopped on its way never reaches the line that hides its flyer.
  for (const Ref<Transform> flyer : GetTransform().Children()) flyer->GetObject().SetActive(false);
  ShowAmount();
}

void RewardFlight::Launch() {
  constexpr std::array kBends{-0.2F, 0.14F, -0.08F, 0.22F, 0.03F};
  for (int index = 0; index < GetTransform().ChildCount(); ++index) {
    const float wait = delay_ + interval_ * static_cast<float>(index);
    // The bends repeat, so the sixth flyer takes the first one's again.
    StartRoutine(Fly(GetTransform().Child(index), wait, kBends[index % kBends.size()]));
  }
}

Routine RewardFlight::Fly(Ref<Transform> flyer, float wait, float bend) {
  co_await Seconds{wait};
  flyer->GetObject().SetActive(true);
  // A duration of 0 skips the loop, and with it the division, and the flyer lands at once.
  for (float time = 0; time < duration_; time += Time::DeltaTime()) {
    const float share = glm::smoothstep(0.0F, 1.0F, time / duration_);
    // Both ends are read in each frame, so the arc follows them if they move.
    flyer->SetPosition(AlongArc(from_->Position(), to_->Position(), bend, share));
    flyer->SetLocalScale(Vec3(glm::mix(startScale_, 1.0F, share)));
    flyer->SetLocalEulerAngles({0, 0, 360 * share});
    co_await NextFrame{};
  }
  flyer->GetObject().SetActive(false);
  Land();
}

void RewardFlight::Land() {
  ShowAmount();
  // Landings may follow each other faster than the 0.3 seconds of this tween, so the last one is
  // ended before the scale is set anew.
  Tweens::Kill(to_);
  to_->SetLocalScale(Vec3(1.4F));
  Tweens::Scale(to_, 1.0F, 0.3F).SetEase(Ease::OutBack);
  onLanded_.Invoke();
}

void RewardFlight::ShowAmount() {
  const auto currencies = VantorFramework::CurrencyManager::Instance()->GetCurrencyData();
  amountText_->text = std::to_string(currencies->GetCurrentCurrency(currency_));
}
