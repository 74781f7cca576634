/*
 * Picks what is worn at a given time by trying the dated events in their listed order.
 */
#include "narrative/outfits/actor_dress_data.h"

void ActorDressData::Describe(engine::Type<ActorDressData>& type) {
  type.Field("visualConfigNames", &ActorDressData::visualConfigNames_);
}

void ActorDressDataEvent::Describe(engine::Type<ActorDressDataEvent>& type) {
  type.Field("eventName", &ActorDressDataEvent::eventName)
      .Field("dressData", &ActorDressDataEvent::dressData)
      .Field("dateModifier", &ActorDressDataEvent::dateModifier);
}

void ActorDressDataCollection::Describe(engine::Type<ActorDressDataCollection>& type) {
  type.Field("defaultDressData", &ActorDressDataCollection::defaultDressData_)
      .Field("dressDataEvents", &ActorDressDataCollection::dressDataEvents_);
}

engine::Ref<ActorDressData> ActorDressDataCollection::GetCurrentEvent(engine::DateTime now) const {
  // The order of the list is the priority: when two events overlap, the earlier one hides the
  // later.
  for (const auto event : dressDataEvents_) {
    // An event that is on ends the search even if its `dressData` is unset; the default is not
    // tried then.
    if (event->IsAvailable(now)) return event->dressData;
  }
  return defaultDressData_;
}
