#pragma once

#include "engine/core/guid.h"
#include "engine/scene/component.h"
#include "narrative/activities/n_activity_data.h"

class NActorActivityController;

/// A character who stands in a scene, for lines of dialogue to move about.
class NActorActivityData : public NActivityData {
 public:
  NRequiredActivityInfo RequiredSubclassInfo() const override;

  engine::Ref<NActorActivityController> ActorActivityController();
};

/// A named place in a background.
class NBackgroundPointData {
 public:
  static void Describe(engine::Type<NBackgroundPointData>& type);

  std::string name;
  engine::Vec3 localPosition{0};
  engine::Quat rotation{1, 0, 0, 0};
  engine::Vec3 scale{0};

  /// A point that has none gets one now.
  engine::Guid InstanceId();

 private:
  std::string instanceId_;
};

class NBackgroundActivityData final : public NActorActivityData {
 public:
  static void Describe(engine::Type<NBackgroundActivityData>& type);

  std::vector<NBackgroundPointData> pointsData;

  NRequiredActivityInfo RequiredSubclassInfo() const override;
  /// Null when there is none.
  NBackgroundPointData* GetPointDataByGuid(const engine::Guid& guid);
};

/// Marks such a place in a background's template.
class NBackgroundSpawnPoint final : public engine::Component {
 public:
  void DrawGizmos() const;
};
