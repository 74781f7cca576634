/*
 * Defines the activity kinds and gives each activity its readable name and its template. The
 * template is loaded from controllerPath_ on first request and kept, and a concrete class such as
 * NBasicActivityData supplies the kind that applies when none is authored.
 */
#include "narrative/activities/n_activity_data.h"

#include "engine/prelude.h"
#include "narrative/activities/n_activity_controller.h"

// The numbers skip 2, so they are not positions in Members(): Actor has number 3 but stands at
// index 2.
const NActivityType NActivityType::Basic(0, "Basic");
const NActivityType NActivityType::Character(1, "Character");
const NActivityType NActivityType::Actor(3, "Actor");
const NActivityType NActivityType::Background(4, "Background");

void NActivityData::Describe(engine::Type<NActivityData>& type) {
  using Self = NActivityData;
  type.Field("id", &Self::id_)
      .Field("localId", &Self::localId_)
      .Field("dataName", &Self::dataName_)
      .Field("type", &Self::type_)
      .Field("scene", &Self::scene_)
      .Field("focusSettings", &Self::focusSettings_)
      .Field("oldExclusions", &Self::oldExclusions_)
      .Field("exclusions", &Self::exclusions_)
      .Field("controllerPath", &Self::controllerPath_)
      .Field("interactable", &Self::interactable_)
      .Field("showInteractionIcon", &Self::showInteractionIcon_)
      .Field("focusZoomPercent", &Self::focusZoomPercent_)
      .Field("focusAxis", &Self::focusAxis_)
      .Field("focusResetAxis", &Self::focusResetAxis_);
}

engine::Ref<engine::SceneObject> NActivityData::ActivityTemplate() {
  return engine::Assets::Load<engine::SceneObject>(kEditorTemplatePath);
}

// An id of 12003 with the name Door gives "(12003) Door".
std::string NActivityData::FullDataName() const { return fmt::format("({0}) {1}", id_, dataName_); }

engine::Ref<NActivityController> NActivityData::ActivityController() {
  // A failed load leaves this empty, so the next call tries again. The result is the shared
  // template; GenerateInstance makes the copies.
  if (!runtimeCachedActivityController_) {
    runtimeCachedActivityController_ = engine::Assets::Load<NActivityController>(controllerPath_);
  }
  return runtimeCachedActivityController_;
}

NRequiredActivityInfo NBasicActivityData::RequiredSubclassInfo() const {
  return {&engine::TypeOf<NBasicActivityData>(), NActivityType::Basic};
}
