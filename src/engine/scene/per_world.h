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
  explicit PerWorld(T first) requires std::copyable<T> : first_(first), value_(std::move(first)) {}

  T& operator*() { return Get(); }
  T* operator->() { return &Get(); }

 private:
  T& Get() {
    if (const std::uint64_t world = detail::WorldsMade(); world != world_) {
      if constexpr (std::copyable<T>) {
        value_ = first_ ? *first_ : T{};
      } else {
        value_ = T{};
      }
      world_ = world;
    }
    return value_;
  }

  std::optional<T> first_;
  T value_{};
  std::uint64_t world_ = 0;
};

}  // namespace engine
