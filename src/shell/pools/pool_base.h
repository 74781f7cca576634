#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

/// Hands out copies and takes them back for reuse. `T` is a handle, and `T{}` stands for none.
template <class T>
class PoolBase {
 public:
  virtual ~PoolBase() = default;

  /// The copy that has been free longest, else a new one.
  T Spawn() {
    std::erase(despawend_, T{});  // Someone else may have destroyed a free copy.
    if (despawend_.empty()) despawend_.push_back(CreateInstance());
    const T clone = despawend_.front();
    despawend_.pop_front();
    spawned_.push_back(clone);
    OnSpawned(clone);
    return clone;
  }

  /// Ignores what this pool has not handed out.
  void Despawn(T instance) {
    if (instance != T{} && std::erase(spawned_, instance) > 0) Free(instance);
  }

  void DespawnAll() {
    for (const T& clone : std::exchange(spawned_, {})) {
      if (clone != T{}) Free(clone);
    }
  }

  virtual void DeleteAllInternalObjects() {}

 protected:
  /// `Amount` is only nominal: no copy is made. Throws `std::invalid_argument` when it is negative.
  void CreatePoolBase(int Amount = 0) {
    if (Amount < 0) throw std::invalid_argument("Pool size invalid");
    spawned_.clear();
    despawend_.clear();
    m_iAmountInstances_ = Amount;
  }

  virtual T CreateInstance() { return T{}; }
  virtual void OnSpawned(T /*clone*/) {}
  virtual void OnDespawned(T /*clone*/) {}

  void Free(T clone) {
    despawend_.push_back(clone);
    OnDespawned(clone);
  }

  /// In the order they were handed out.
  std::vector<T> spawned_;
  /// The free copies, oldest first.
  std::deque<T> despawend_;
  int m_iAmountInstances_ = 0;
};
