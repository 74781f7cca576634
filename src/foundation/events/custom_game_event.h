#pragma once

#include "foundation/events/game_event.h"

namespace VeziRivezurev::Events {

template <class T>
class CustomGameEventListener;

/// A channel that carries one value.
template <class T>
class CustomGameEvent : public EventChannel<CustomGameEventListener<T>> {
 public:
  static void Describe(engine::Type<CustomGameEvent>& type) {
    type.Operation("Send", &CustomGameEvent::Send);
  }

  virtual void Send(T input) {
    this->ForEachListener([&input](CustomGameEventListener<T>& listener) { listener.OnSendEvent(input); });
  }
};

/// A subclass holds the channel and the response as its own fields.
template <class T>
class CustomGameEventListener : public engine::Component {
 public:
  virtual engine::Ref<CustomGameEvent<T>> CustomEvent() const = 0;
  virtual const engine::CallList<T>& CustomResponse() const = 0;
  virtual void OnSendEvent(T input) { CustomResponse().Invoke(input); }

 private:
  void OnEnable() override { CustomEvent()->RegisterListener(*this); }
  void OnDisable() override { CustomEvent()->UnregisterListener(*this); }
};

}  // namespace VeziRivezurev::Events
