/*
 * Supplies the data side of actors and backgrounds: the kind each data class stands for, and the
 * points of a background, found by id. Ids are created on demand, so looking up a point can also
 * change the data.
 */
#include "narrative/actors/n_actor_activity_data.h"

#include "engine/scene/transform.h"
#include "engine/types/space_codecs.h"
#include "foundation/kvx/drawing/advanced_gizmos.h"
#include "narrative/actors/n_actor_activity_controller.h"

NRequiredActivityInfo NActorActivityData::RequiredSubclassInfo() const {
  return {&engine::TypeOf<NActorActivityData>(), NActivityType::Actor};
}

engine::Ref<NActorActivityController> NActorActivityData::ActorActivityController() {
  return ActivityController().As<NActorActivityController>();
}

void NBackgroundPointData::Describe(engine::Type<NBackgroundPointData>& type) {
  using Self = NBackgroundPointData;
  type.Field("instanceId", &Self::instanceId_)
      .Field("name", &Self::name)
      .Field("localPosition", &Self::localPosition)
      .Field("rotation", &Self::rotation)
      .Field("scale", &Self::scale);
}

// The id is kept as text in a described field and parsed on each call. Once made it stays the
// same, so later calls return an equal id.
engine::Guid NBackgroundPointData::InstanceId() {
  if (instanceId_.empty()) instanceId_ = engine::Guid::NewGuid().ToString();
  return engine::Guid::Parse(instanceId_);
}

void NBackgroundActivityData::Describe(engine::Type<NBackgroundActivityData>& type) {
  type.Base<NActorActivityData>().Field("pointsData", &NBackgroundActivityData::pointsData);
}

// Overrides the actor's answer because a kind registry refuses two classes with the same kind.
NRequiredActivityInfo NBackgroundActivityData::RequiredSubclassInfo() const {
  return {&engine::TypeOf<NBackgroundActivityData>(), NActivityType::Background};
}

NBackgroundPointData* NBackgroundActivityData::GetPointDataByGuid(const engine::Guid& guid) {
  // Comparing goes through `InstanceId`, so points without an id receive one as the search passes
  // them. The pointer returned points into `pointsData` and is invalid once the vector
  // reallocates.
  const auto found = std::ranges::find(pointsData, guid, &NBackgroundPointData::InstanceId);
  return found == pointsData.end() ? nullptr : &*found;
}

void NBackgroundSpawnPoint::DrawGizmos() const {
  KVX_Framework::AdvancedGizmos::TextPoint(GetTransform().Position(), Name());
}
