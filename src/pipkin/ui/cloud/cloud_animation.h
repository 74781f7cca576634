/*
 * Carries one cloud from its start to its last arrival, with its own copy of the kind's data, the
 * elements in flight and their tweens. It has to be owned by a shared_ptr, because ReportArrival
 * takes one of itself.
 */
#pragma once

#include "pipkin/tween/tween_case_collection.h"
#include "pipkin/ui/cloud/floating_cloud.h"

namespace Pipkin {

/// One cloud in flight, in real time, over everything else on its target's canvas.
class CloudAnimation final : public engine::Object, public std::enable_shared_from_this<CloudAnimation> {
 public:
  CloudAnimation(FloatingCloud::Data data, engine::Ref<engine::RectTransform> target, SimpleCallback onHit,
                 engine::Callback<CloudAnimation&> onEnded)
      : data_(std::move(data)), target_(target), onHit_(std::move(onHit)), onEnded_(std::move(onEnded)) {}

  void Play(const engine::RectTransform& source, int elementsAmount, const std::string& text);
  void Clear();

 private:
  using Element = engine::Ref<engine::RectTransform>;

  void Scatter(Element element, engine::Vec3 origin);
  void FlyToTarget(Element element);
  void Arrive(Element element);
  void ReportArrival();

  FloatingCloud::Data data_;
  engine::Ref<engine::RectTransform> target_;
  SimpleCallback onHit_;
  // Called with this cloud once an arrival leaves nothing in flight; the owner can let go of it
  // here.
  engine::Callback<CloudAnimation&> onEnded_;
  std::vector<Element> flying_;
  TweenCaseCollection tweens_;
};

}  // namespace Pipkin
