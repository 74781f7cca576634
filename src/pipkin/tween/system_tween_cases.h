#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/async_operation.h"
#include "engine/core/color.h"
#include "pipkin/tween/tween_case.h"

/// The cases that animate no object. `Tween` starts most of them.
namespace Pipkin::SystemTweenCases {

/// Only lets its time pass.
class Default : public TweenCase {
 public:
  bool Validate() const override { return true; }
  void Invoke(float) override {}
  void DefaultComplete() override {}

 protected:
  /// One whose owner has gone is skipped as usual; one that was never given is a mistake.
  template <class... Args>
  static const engine::Callback<Args...>& Required(const engine::Callback<Args...>& callback) {
    if (callback == nullptr) throw std::invalid_argument("a tween case was given no callback");
    return callback;
  }
};

class NextFrame final : public Default {
 public:
  NextFrame(SimpleCallback callback, int framesOffset)
      : callback_(std::move(callback)), framesOffset_(framesOffset + 1) {}

  void Invoke(float) override {
    if (--framesOffset_ <= 0) Complete();
  }
  void DefaultComplete() override { Required(callback_)(); }

 private:
  SimpleCallback callback_;
  int framesOffset_;
};

template <class V>
class ValueStream final : public Default {
 public:
  ValueStream(V startValue, V resultValue, engine::Callback<V> callback)
      : startValue_(startValue), resultValue_(resultValue), callback_(std::move(callback)) {}

  void Invoke(float) override {
    Required(callback_)(engine::LerpUnclamped(startValue_, resultValue_, EasedState()));
  }
  void DefaultComplete() override { Required(callback_)(resultValue_); }

 private:
  V startValue_;
  V resultValue_;
  engine::Callback<V> callback_;
};

using Float = ValueStream<float>;
using ColorCase = ValueStream<engine::Color>;

class Condition final : public Default {
 public:
  explicit Condition(engine::Callback<TweenCase&> callback) : callback_(std::move(callback)) {}

  /// Once the callback's owner is gone, nothing could ever complete it.
  bool Validate() const override { return static_cast<bool>(callback_); }
  void Invoke(float) override { callback_(*this); }

 private:
  engine::Callback<TweenCase&> callback_;
};

class AsyncOperationTweenCase final : public Default {
 public:
  /// Null, as a refused scene load gives, counts as done.
  explicit AsyncOperationTweenCase(std::shared_ptr<const engine::AsyncOperation> operation)
      : asyncOperation_(std::move(operation)) {}

  float Progress() const;
  bool IsOperationDone() const { return !asyncOperation_ || asyncOperation_->IsDone(); }

  void Invoke(float) override {
    if (Progress() >= 1) Complete();
  }

 private:
  std::shared_ptr<const engine::AsyncOperation> asyncOperation_;
};

/// Calls back in the first per-frame pass after the operation has ended, whatever the time scale.
TweenCasePtr OnCompleted(std::shared_ptr<const engine::AsyncOperation> operation, SimpleCallback callback);

}  // namespace Pipkin::SystemTweenCases
