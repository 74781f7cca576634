#include "foundation/events/game_event.h"

namespace VeziRivezurev::Events {

void GameEvent::Describe(engine::Type<GameEvent>& type) {
  type.Operation("Send", &GameEvent::Send).Operation("ShowListeners", &GameEvent::ShowListeners);
}

void GameEvent::Send() {
  ForEachListener([](GameEventListener& listener) { listener.OnEventSend(); });
}

void GameEvent::ShowListeners() {
  engine::Log("<color=magenta>###########################################</color>");
  EventChannel::ShowListeners();
}

void GameEventListener::Describe(engine::Type<GameEventListener>& type) {
  type.Field("Event", &GameEventListener::Event).Field("Response", &GameEventListener::Response);
}

void GameEventListener::OnEnable() {
  if (Event) Event->RegisterListener(*this);
}

void GameEventListener::OnDisable() {
  if (Event) Event->UnregisterListener(*this);
}

}  // namespace VeziRivezurev::Events
