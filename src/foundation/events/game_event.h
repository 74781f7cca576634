#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/log.h"
#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

namespace VeziRivezurev::Events {

/// An asset that listeners join, so that a sender and its receivers need not know each other.
template <class Listener>
class EventChannel : public engine::Asset {
 public:
  /// A listener that is registered twice hears each send twice.
  void RegisterListener(Listener& listener) { listeners.emplace_back(listener); }

  void UnregisterListener(Listener& listener) {
    const auto first = std::ranges::find(listeners, engine::Ref(listener));
    if (first != listeners.end()) listeners.erase(first);
  }

  virtual void ShowListeners() {
    ForEachListener([this](Listener& listener) {
      engine::Log("<color=magenta>[{}]</color><color=cyan>[{}]</color>", Name(), listener.Name());
    });
  }

  std::vector<engine::Ref<Listener>> listeners;

 protected:
  /// From the last to the first, so that a listener may leave while it is being called.
  template <class Visit>
  void ForEachListener(Visit visit) {
    for (std::size_t index = listeners.size(); index-- > 0;) {
      if (index < listeners.size() && listeners[index]) visit(*listeners[index]);
    }
  }
};

class GameEventListener;

class GameEvent : public EventChannel<GameEventListener> {
 public:
  static void Describe(engine::Type<GameEvent>& type);

  virtual void Send();
  void ShowListeners() override;
};

/// Answers each send of its channel with the authored calls, while it is enabled.
class GameEventListener : public engine::Component {
 public:
  static void Describe(engine::Type<GameEventListener>& type);

  virtual void OnEventSend() { Response.Invoke(); }

  engine::Ref<GameEvent> Event;
  engine::CallList<> Response;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace VeziRivezurev::Events
