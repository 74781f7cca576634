/*
 * Builds one behaviour for each settings entry and keeps it twice: in a list for the database's
 * order and in a map for lookup by type. Both are filled only by `Add`, so they hold the same
 * behaviours.
 */
#include "puzzle/power_ups/power_up_set.h"

#include "engine/prelude.h"
#include "pipkin/core/transform_extensions.h"
#include "puzzle/power_ups/pu_behavior.h"

using namespace engine;

// Starts from an empty set, so that types from an earlier call don't count as duplicates.
Ref<Transform> PowerUpSet::Create(const PUDatabase& database) {
  *this = {};
  Transform& container = SceneObject::Create("[POWER UPS]")->GetTransform();
  for (const Ref<PUSettings> settings : database.powerUps) Add(*settings, container);
  return container;
}

void PowerUpSet::Add(PUSettings& settings, Transform& container) {
  settings.InitialiseSave();
  settings.Init();
  const auto behavior = Instantiate(settings.behaviorPrefab, container)->GetComponent<PUBehavior>();
  Pipkin::ResetLocal(behavior->GetTransform());
  // The behaviour reads its settings through a reference that is unset until now, so this comes
  // before its `Init`.
  behavior->InitialiseSettings(settings);
  behavior->Init();
  // `emplace` leaves an existing entry alone and reports false, so a second entry of a type never
  // replaces the first.
  if (!powerUpsLink_.emplace(settings.type, behavior).second) {
    throw std::invalid_argument(fmt::format("The power-up {} is listed twice", EnumName(settings.type)));
  }
  activePowerUps_.push_back(behavior);
}

Ref<PUBehavior> PowerUpSet::Find(PUType type) const {
  if (const auto found = powerUpsLink_.find(type); found != powerUpsLink_.end()) return found->second;
  LogWarning("[Power Ups]: Power up with type {0} isn't registered.", EnumName(type));
  return nullptr;
}

void PowerUpSet::ResetBehaviors() const {
  for (const Ref<PUBehavior> behavior : activePowerUps_) behavior->ResetBehavior();
}
