#pragma once

#include <type_traits>

#include "engine/scene/component.h"
#include "pipkin/tween/tween_case.h"

namespace Pipkin {

/// A case that takes one object from a start value to a result. It is valid while that object exists.
template <class TTarget, class TValue>
class TweenCaseFunction : public TweenCase {
 public:
  /// Throws `EmptyRefError` without a target.
  TweenCaseFunction(engine::Ref<TTarget> target, TValue result) : tweenObject(target), resultValue(result) {
    if (auto* component = dynamic_cast<engine::Component*>(&*target)) parentObject_ = component->GetObject();
  }

  engine::Ref<TTarget> tweenObject;
  TValue startValue{};
  TValue resultValue;

  bool Validate() const override { return static_cast<bool>(tweenObject); }
};

template <class V>
V Blend(const V& from, const V& to, float t) {
  if constexpr (std::is_same_v<V, engine::Quat>) {
    return glm::normalize(glm::slerp(from, to, t));
  } else {
    return engine::LerpUnclamped(from, to, t);
  }
}

/// Blends one property from the value that it has when the case is made. A `Property` names its `Target` and
/// `Value`, and has `Get(target)` and `Set(target, value)`.
template <class Property>
class PropertyCase : public TweenCaseFunction<typename Property::Target, typename Property::Value> {
 public:
  using Target = typename Property::Target;
  using Value = typename Property::Value;

  PropertyCase(engine::Ref<Target> target, Value result, Property property = {})
      : TweenCaseFunction<Target, Value>(target, result), property_(std::move(property)) {
    this->startValue = property_.Get(*target);
  }

  void Invoke(float) override { Show(Blended()); }
  void DefaultComplete() override { Show(this->resultValue); }

 protected:
  Value Blended() const { return Blend(this->startValue, this->resultValue, this->EasedState()); }
  void Show(Value value) const { property_.Set(*this->tweenObject, value); }

 private:
  Property property_;
};

/// A property with a getter and a setter.
template <class T, auto Getter, auto Setter>
struct Accessors {
  using Target = T;
  using Value = std::invoke_result_t<decltype(Getter), T&>;

  static Value Get(T& target) { return (target.*Getter)(); }
  static void Set(T& target, Value value) { (target.*Setter)(value); }
};

/// A public field.
template <class T, auto Member>
struct Field {
  using Target = T;
  using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Member), T&>>;

  static Value Get(T& target) { return target.*Member; }
  static void Set(T& target, Value value) { target.*Member = value; }
};

/// One number of a vector or colour property, which leaves the others as they are at each step.
template <class Whole, auto Member>
struct OneOf {
  using Target = typename Whole::Target;
  using Value = float;

  static float Get(Target& target) { return Whole::Get(target).*Member; }
  static void Set(Target& target, float value) {
    auto whole = Whole::Get(target);
    whole.*Member = value;
    Whole::Set(target, whole);
  }
};

}  // namespace Pipkin
