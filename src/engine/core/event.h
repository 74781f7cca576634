#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// Calls its listeners in the order they were added. A listener goes with its owner, so removing it is needed
/// only to stop listening early. Changes made while the event is being raised count from the next time.
template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  /// A listener that is added twice is called twice.
  void Add(Listener listener) {
    if (listener) Edit().push_back(std::move(listener));
  }

  template <class Owner, class Function>
  void Add(Owner owner, Function function) {
    Add(Listener(owner, std::move(function)));
  }

  /// Removes the last listener that equals this one, if any.
  void Remove(const Listener& listener) {
    auto& listeners = Edit();
    for (auto it = listeners.end(); it != listeners.begin();) {
      if (*--it != listener) continue;
      listeners.erase(it);
      return;
    }
  }

  template <class Owner, class Method>
  void Remove(Owner owner, Method method) {
    Remove(Listener(owner, method));
  }

  void RemoveAllOf(Ref<Object> owner) {
    std::erase_if(Edit(), [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
  }

  void Clear() { listeners_.reset(); }

  bool HasListeners() const {
    if (!listeners_) return false;
    for (const Listener& listener : *listeners_) {
      if (listener) return true;
    }
    return false;
  }

  /// A listener that throws is logged, and the others are still called. A listener may destroy the event.
  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener(args...);
  }

 private:
  using List = std::vector<Listener>;

  /// The list, not shared with any `Invoke` under way, and without the listeners whose owners are gone.
  List& Edit() {
    if (listeners_.use_count() != 1) listeners_ = std::make_shared<List>(listeners_ ? *listeners_ : List{});
    std::erase_if(*listeners_, [](const Listener& listener) { return !listener; });
    return *listeners_;
  }

  std::shared_ptr<List> listeners_;
};

}  // namespace engine
