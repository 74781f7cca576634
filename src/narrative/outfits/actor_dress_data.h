/*
 * Holds outfit names in three linked assets: a set of names, an event that ties one set to dates,
 * and a collection of events with a set to fall back on. A caller gives the time to the
 * collection, which asks its events and returns a set, not the outfits themselves.
 */
#pragma once

#include <string>
#include <vector>

#include "narrative/calendar/n_date_modifier.h"

/// The names of outfits that are worn together.
class ActorDressData final : public engine::Asset {
 public:
  static void Describe(engine::Type<ActorDressData>& type);

  const std::vector<std::string>& VisualConfigNames() const { return visualConfigNames_; }
  void SetVisualConfigNames(std::vector<std::string> names) { visualConfigNames_ = std::move(names); }

 private:
  std::vector<std::string> visualConfigNames_;
};

/// What is worn on some dates.
class ActorDressDataEvent final : public engine::Asset {
 public:
  static void Describe(engine::Type<ActorDressDataEvent>& type);

  // Plays no part in choosing the event; only `dateModifier` does.
  std::string eventName;
  engine::Ref<ActorDressData> dressData;
  NDateModifier dateModifier;

  bool IsAvailable(engine::DateTime now) const { return dateModifier.TimeInRange(now); }
};

// The events refer to their dress data, so several of them can share one set.
class ActorDressDataCollection final : public engine::Asset {
 public:
  using Events = std::vector<engine::Ref<ActorDressDataEvent>>;

  static void Describe(engine::Type<ActorDressDataCollection>& type);

  const Events& DressDataEvents() const { return dressDataEvents_; }
  // Replaces the whole list, and with it the priority of the events.
  void SetDressDataEvents(Events events) { dressDataEvents_ = std::move(events); }

  /// That of the first event that is on, else the default.
  engine::Ref<ActorDressData> GetCurrentEvent(engine::DateTime now) const;

 private:
  // It has no setter; its value comes in through the field that Describe names.
  engine::Ref<ActorDressData> defaultDressData_;
  Events dressDataEvents_;
};
