/*
 * Takes elements from a pool, scatters them around the centre of the source and flies each on to
 * the target, where it is switched off. Play starts the chain, and the completion of one tween
 * leads to the next step: Scatter, FlyToTarget, Arrive. The elements still under way are in
 * flying_, and the cloud has ended once an arrival leaves it empty.
 */
#include "pipkin/ui/cloud/cloud_animation.h"

#include "engine/core/random.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "pipkin/pools/pool.h"
#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"

namespace Pipkin {
namespace {

using engine::Random;
using engine::Vec3;

constexpr float kFadeInSeconds = 0.2F;
constexpr float kFlightSeconds = 0.45F;

Vec3 CenterOf(const engine::RectTransform& rect) {
  return rect.TransformPoint(Vec3(rect.GetRect().Center(), 0));
}

}  // namespace

void CloudAnimation::Play(const engine::RectTransform& source, int elementsAmount, const std::string& text) {
  if (data_.appearAudioClip) AudioController::PlaySound(data_.appearAudioClip);
  engine::Transform& canvas = target_->GetComponentInParent<engine::Canvas>()->RootCanvas().GetTransform();
  while (std::ssize(flying_) < elementsAmount) {
    const Element element = data_.pool->GetPooledComponent<engine::RectTransform>();
    if (!element) break;
    element->SetParent(canvas, engine::Keep::LocalPose);
    element->SetAsLastSibling();
    if (const auto label = element->GetComponentInChildren<engine::Label>()) label->text = text;
    flying_.push_back(element);
    Scatter(element, CenterOf(source));
  }
  // With an amount of 0, or a pool that gives nothing, no tween will report later, so the caller
  // is answered here.
  if (flying_.empty()) ReportArrival();
}

void CloudAnimation::Clear() {
  // The tweens go first, as their completions would use elements that are given up below.
  tweens_.Kill();
  for (const Element element : std::exchange(flying_, {})) {
    if (element) element->GetObject().SetActive(false);
  }
}

void CloudAnimation::Scatter(Element element, Vec3 origin) {
  const auto group = element->GetObject().GetOrAddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  tweens_ += DOFade(group, 1, Timing::Unscaled(kFadeInSeconds));
  element->SetPosition(origin);
  // Read after SetPosition, so the spot is relative to the source: a radius of 200 and a random
  // point (0.5, 0) put it 100 canvas units to the right.
  const Vec3 spot = element->LocalPosition() + Vec3(Random::InsideUnitCircle() * data_.cloudRadius, 0);
  tweens_ += DOLocalMove(element, spot, Timing::Unscaled(Random::Range(0.6F, 0.8F)))
                 ->SetEasing(Ease::Type::CubicOut)
                 ->OnComplete({this, [this, element] { FlyToTarget(element); }});
}

void CloudAnimation::FlyToTarget(Element element) {
  // The target can go while elements scatter; they then count as arrived where they are.
  if (!target_) return Arrive(element);
  tweens_ += DOMove(element, CenterOf(*target_), Timing::Unscaled(kFlightSeconds))
                 ->SetEasing(Ease::Type::SineIn)
                 ->OnComplete({this, [this, element] { Arrive(element); }});
}

void CloudAnimation::Arrive(Element element) {
  std::erase(flying_, element);
  element->GetObject().SetActive(false);
  if (data_.collectAudioClip) AudioController::PlaySound(data_.collectAudioClip);
  ReportArrival();
}

void CloudAnimation::ReportArrival() {
  const auto self = shared_from_this();  // Either callback may drop this cloud.
  // Emptied as it is called, so only the first arrival reaches the caller; later ones call an
  // empty callback.
  std::exchange(onHit_, nullptr)();
  if (flying_.empty()) onEnded_(*this);
}

}  // namespace Pipkin
