#pragma once

#include <cstdint>
#include <utility>

namespace engine {

namespace detail {
/// How many worlds have been made so far; the one that runs is the last.
std::uint64_t WorldsMade();
}  // namespace detail

/// A value of the world that runs, for state that code without an object of its own keeps on that world's
/// clock or about its objects: each new world finds it as it was first, as though it were a member of
/// `World`. Only one world runs at a time, so one value is enough.
template <class T>
class PerWorld {
 public:
  PerWorld() = default;
  explicit PerWorld(T first) : first_(first), value_(std::move(first)) {}

  T& operator*() { return Get(); }
  T* operator->() { return &Get(); }

 private:
  T& Get() {
    if (const std::uint64_t world = detail::WorldsMade(); world != world_) {
      value_ = first_;
      world_ = world;
    }
    return value_;
  }

  T first_{};
  T value_{};
  std::uint64_t world_ = 0;
};

}  // namespace engine
