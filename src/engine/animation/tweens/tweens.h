#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/animation/tweens/tween.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class SpriteRenderer;
class Transform;

/// Starts tweens. Each goes from the value that it finds when it starts to `end`, on game time, also while
/// its object is inactive. The first argument is its target, and it ends silently when that is destroyed.
class Tweens {
 public:
  /// Any value that can be blended, through `V get()` and `set(V)`.
  template <class Get, class Set, class V = std::decay_t<std::invoke_result_t<Get>>>
  static Tween To(Ref<Object> owner, Get get, Set set, std::type_identity_t<V> end, float seconds) {
    return Start(owner, seconds, [=]() -> Blend {
      return [=, start = V(get())](float t) { set(t == 1 ? end : LerpUnclamped(start, end, t)); };
    });
  }

  /// A public field: `Tweens::To(camera, &Camera::orthographicSize, 4, 0.5F)`.
  template <class T, class V, class Holder>
  static Tween To(Ref<T> object, V Holder::*field, std::type_identity_t<V> end, float seconds) {
    return To(
        object, [=] { return (*object).*field; }, [=](V value) { (*object).*field = value; }, end, seconds);
  }

  static Tween Move(Ref<Transform> transform, Vec3 end, float seconds);
  static Tween LocalMove(Ref<Transform> transform, Vec3 end, float seconds);
  static Tween Scale(Ref<Transform> transform, Vec3 end, float seconds);
  static Tween Scale(Ref<Transform> transform, float end, float seconds);
  /// Each angle goes the shorter way round.
  static Tween Rotate(Ref<Transform> transform, Vec3 endDegrees, float seconds);
  static Tween LocalRotate(Ref<Transform> transform, Vec3 endDegrees, float seconds);
  static Tween AnchoredMove(Ref<RectTransform> rect, Vec2 end, float seconds);
  static Tween SizeDelta(Ref<RectTransform> rect, Vec2 end, float seconds);

  static Tween Tint(Ref<Graphic> graphic, Color end, float seconds);
  static Tween Tint(Ref<SpriteRenderer> sprite, Color end, float seconds);
  static Tween Fade(Ref<Graphic> graphic, float endAlpha, float seconds);
  static Tween Fade(Ref<SpriteRenderer> sprite, float endAlpha, float seconds);
  static Tween Fade(Ref<CanvasGroup> group, float endAlpha, float seconds);
  static Tween Fill(Ref<Image> image, float end, float seconds);
  static Tween MaterialFloat(Ref<Material> material, const std::string& property, float end, float seconds);

  /// An empty sequence, whose target is `owner`.
  static Sequence NewSequence(Ref<Object> owner);

  /// Kills, without completing them, the tweens and sequences whose target is exactly this object: a
  /// transform is not its scene object. Steps of a sequence are killed only with it.
  static void Kill(Ref<Object> target);

 private:
  class ValueMotion;

  /// Sets the value for an eased progress.
  using Blend = std::function<void(float)>;

  /// Throws `EmptyRefError` without an owner.
  static Tween Start(Ref<Object> owner, float seconds, std::function<Blend()> begin);
};

}  // namespace engine
