#pragma once

#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "foundation/kvx/values/enumeration.h"
#include "narrative/camera/focus_settings.h"
#include "narrative/gates/n_narrative_activity_exclusions.h"

namespace engine {
class SceneObject;
}

class NActivityController;
class NSceneData;

class NActivityType : public KVX_Framework::EnumerationOf<NActivityType> {
 public:
  using EnumerationOf::EnumerationOf;

  static const NActivityType Basic;
  static const NActivityType Character;
  static const NActivityType Actor;
  static const NActivityType Background;
  static std::vector<const NActivityType*> Members() { return {&Basic, &Character, &Actor, &Background}; }
};

struct NRequiredActivityInfo {
  const engine::TypeInfo* SystemType;
  NActivityType ActivityType;
};

/// Something that can appear in a narrative scene: the template that shows it, and the rules for when it
/// does.
class NActivityData : public engine::Asset {
 public:
  /// An activity's id is its scene's times this, plus its local number.
  static constexpr int kIdsPerScene = 1000;
  static constexpr std::string_view kEditorTemplatePath = "Prefabs/ActivityEditor/ActivityTemplate";

  static void Describe(engine::Type<NActivityData>& type);
  /// What the authors' tools start a new activity from.
  static engine::Ref<engine::SceneObject> ActivityTemplate();

  virtual NRequiredActivityInfo RequiredSubclassInfo() const = 0;

  int Id() const { return id_; }
  int LocalId() const { return localId_; }
  const std::string& DataName() const { return dataName_; }
  std::string FullDataName() const;
  /// That of its class, unless another is authored.
  NActivityType Type() const { return type_ ? *type_ : RequiredSubclassInfo().ActivityType; }
  engine::Ref<NSceneData> Scene() const { return scene_; }
  const FocusSettings& GetFocusSettings() const { return focusSettings_; }
  const NNarrativeActivityExclusions& ExclusionDependencies() const { return exclusions_; }
  bool Interactable() const { return interactable_; }
  float FocusZoomPercent() const { return focusZoomPercent_; }
  FocusAxes GetFocusAxis() const { return focusAxis_; }
  FocusAxes FocusResetAxis() const { return focusResetAxis_; }

  /// Its template, loaded on first use. None while the path loads nothing.
  engine::Ref<NActivityController> ActivityController();

 private:
  void OnLoaded() override { exclusions_.SetActivityData(this); }

  int id_ = 0;
  int localId_ = 0;
  std::string dataName_;
  std::optional<NActivityType> type_;
  engine::Ref<NSceneData> scene_;
  FocusSettings focusSettings_;
  std::optional<NNarrativeActivityExclusions> oldExclusions_;
  NNarrativeActivityExclusions exclusions_;
  std::string controllerPath_;
  engine::Ref<NActivityController> runtimeCachedActivityController_;
  bool interactable_ = false;
  bool showInteractionIcon_ = false;
  float focusZoomPercent_ = 50;
  FocusAxes focusAxis_ = FocusAxis::Everything;
  FocusAxes focusResetAxis_ = FocusAxis::Everything;
};

class NBasicActivityData final : public NActivityData {
 public:
  NRequiredActivityInfo RequiredSubclassInfo() const override;
};
