#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/async_operation.h"

namespace engine {

// What a routine can wait for, besides another routine, a `RoutineHandle` and an `AsyncOperation`.
struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
/// Game seconds. Like `RealSeconds`, it waits at least until the next frame.
struct Seconds {
  Seconds(double seconds) : amount(seconds) {}
  double amount;
};
struct RealSeconds {
  RealSeconds(double seconds) : amount(seconds) {}
  double amount;
};

class RoutineTask;

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  /// A routine that stops itself still runs on to its next wait.
  void Stop() const;

 private:
  friend class Routine;
  std::shared_ptr<RoutineTask> task_;
};

/// Work spread over frames, written as a coroutine that takes its parameters by value:
///
///     Routine Splash::Run(std::string scene) {
///       co_await Seconds{0.7};
///       auto load = Scenes::Load(scene);
///       co_await load;
///       auto fade = FadeOut();
///       co_await fade;
///     }
///
/// It does nothing until `Component::StartRoutine` starts it or another routine waits for it. A routine that
/// is a method of an `Object` never resumes once that object is gone: whoever waited for it goes on. Never
/// make a lambda with captures a routine, for the captures die at its first wait.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Operation, Step };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::shared_ptr<const AsyncOperation> operation;
    Frame step;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RoutineTask;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

class Routine::promise_type {
 public:
  /// Suspends; the scheduler learns from `wait` for how long. What a finished step threw is thrown again
  /// here.
  struct Awaiter {
    Frame step;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame) const noexcept {}
    void await_resume() const;
  };

  promise_type() = default;

  template <class Self, class... Parameters>
  requires std::derived_from<std::remove_cvref_t<Self>, Object>
  explicit promise_type(Self& self, Parameters&...) : owner_(self.Object::Id()) {}

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { exception_ = std::current_exception(); }

  Awaiter await_transform(NextFrame) { return Await({Wait::Kind::NextFrame}); }
  Awaiter await_transform(EndOfFrame) { return Await({Wait::Kind::EndOfFrame}); }
  Awaiter await_transform(FixedStep) { return Await({Wait::Kind::FixedStep}); }
  Awaiter await_transform(Seconds wait) { return Await({Wait::Kind::Seconds, wait.amount}); }
  Awaiter await_transform(RealSeconds wait) { return Await({Wait::Kind::RealSeconds, wait.amount}); }

  // These go on at once when there is nothing left to wait for.
  Awaiter await_transform(Routine& step) { return Await({Wait::Kind::Step, 0, nullptr, step.frame_}); }
  Awaiter await_transform(const RoutineHandle& other);
  template <std::derived_from<AsyncOperation> Operation>
  Awaiter await_transform(const std::shared_ptr<Operation>& operation) {
    return Await({Wait::Kind::Operation, 0, operation});
  }

  // g++ 12 destroys some temporaries twice in `co_await f(...)`. Name the result first, then wait for it.
  void await_transform(Routine&&) = delete;
  void await_transform(RoutineHandle&&) = delete;
  template <class Operation>
  void await_transform(std::shared_ptr<Operation>&&) = delete;

 private:
  friend class RoutineTask;

  Awaiter Await(Wait wait);

  Wait wait_;
  std::optional<ObjectId> owner_;
  std::exception_ptr exception_;
};

}  // namespace engine
