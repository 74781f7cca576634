#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {

namespace detail {
/// How many worlds have been made so far; the one that runs is the last.
std::uint64_t WorldsMade();
}  // namespace detail

/// A value of the world that runs, for state that code without an object of its own keeps on that world's
/// clock or about its objects: each new world finds it as it was first, as though it were a member of
/// `World`. Only one world runs at a time, so one value is enough. Without a first value each world makes
/// its own `T{}`, so what `T`'s initialisers make (a `make_shared`, say) is never shared between worlds.
template <class T>
class PerWorld {
 public:
  PerWorld() = default;
  explicit PerWorld(T first) requires std::copyable<T>
      : first_(first), value_(std::move(first)), again_(&CopyFirst) {}

  T& operator*() { return Get(); }
  T* operator->() { return &Get(); }

 private:
  T& Get() {
    if (const std::uint64_t world = detail::WorldsMade(); world != world_) {
      again_ ? again_(*this) : MakeAnew();
      world_ = world;
    }
    return value_;
  }

  static void CopyFirst(PerWorld& self) { self.value_ = *self.first_; }

  /// Only a value without a first one is made anew, and that needs `T{}`.
  void MakeAnew() {
    if constexpr (std::default_initializable<T>) value_ = T{};
  }

  std::optional<T> first_;
  T value_{};
  /// How a new world starts when there is a first value: a copy of it. Only that constructor names the copy,
  /// because `std::copyable` holds for a vector of `unique_ptr` whose copy cannot be made.
  void (*again_)(PerWorld&) = nullptr;
  std::uint64_t world_ = 0;
};

}  // namespace engine
