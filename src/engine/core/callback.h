#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace engine {

/// Something to call later that cannot outlive its owner:
///
///     {this, &Dock::OnFlightEnded}            a method; equal to any other callback made of the same two
///     {this, [this, slot] { Clear(slot); }}   a lambda, skipped once the owner is gone; equal only to its
///     copies &Dock::Reset                            a function, or a lambda without captures
///
/// An owned method or lambda may leave out all the arguments. Calling an empty callback does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::convertible_to<void (*)(Args...)> Function>
  Callback(Function function) {
    void (*pointer)(Args...) = function;
    if (pointer) Bind(std::nullopt, IdentityOf(pointer), pointer);
  }

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : Callback(Ref<Owner>(owner), std::move(function)) {}

  template <class Owner, class Function>
  Callback(Ref<Owner> owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Bind(owner.Id(), IdentityOf(function), [owner, function](Args&... args) {
        if constexpr (std::is_invocable_v<Function, Owner&, Args&...>) {
          (owner.Get()->*function)(args...);
        } else {
          (owner.Get()->*function)();
        }
      });
    } else if constexpr (std::is_invocable_v<Function&, Args&...>) {
      Bind(owner.Id(), {}, std::move(function));
    } else {
      Bind(owner.Id(), {}, [function = std::move(function)](Args&...) mutable { function(); });
    }
  }

  /// For a lambda that captures only values and `Ref`s, in code that has no object to own it.
  template <class Function>
  static Callback Unowned(Function function) {
    Callback callback;
    callback.Bind(std::nullopt, {}, std::move(function));
    return callback;
  }

  /// False when empty or when the owner is gone.
  explicit operator bool() const { return target_ && (!target_->owner || Object::WithId(*target_->owner)); }

  /// What the target throws is logged, and does not reach the caller.
  void operator()(Args... args) const {
    if (!*this) return;
    const auto target = target_;  // The call may overwrite or destroy this callback.
    Guarded(target->owner.value_or(ObjectId{}), [&] { target->call(args...); });
  }

  bool IsOwnedBy(Ref<Object> owner) const { return target_ && target_->owner == owner.Id(); }

  bool operator==(const Callback& other) const {
    if (target_ == other.target_) return true;
    return target_ && other.target_ && target_->identity != Identity{} &&
           target_->identity == other.target_->identity && target_->owner == other.target_->owner;
  }

 private:
  /// The bytes of a method or function pointer; all zero for a lambda.
  using Identity = std::array<unsigned char, sizeof(void (Object::*)())>;

  struct Target {
    std::optional<ObjectId> owner;
    Identity identity;
    std::function<void(Args&...)> call;
  };

  template <class Pointer>
  static Identity IdentityOf(Pointer pointer) {
    Identity identity{};
    std::memcpy(identity.data(), &pointer, sizeof pointer);
    return identity;
  }

  void Bind(std::optional<ObjectId> owner, Identity identity, std::function<void(Args&...)> call) {
    target_ = std::make_shared<const Target>(Target{owner, identity, std::move(call)});
  }

  std::shared_ptr<const Target> target_;
};

}  // namespace engine
