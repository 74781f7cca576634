#pragma once

#include "engine/scene/component.h"

class NActivityData;
class NInteractionControllerBase;

/// The top of an activity's template, and of each instance that a scene makes of it.
class NActivityController : public engine::Component {
 public:
  static void Describe(engine::Type<NActivityController>& type);

  engine::Ref<NActivityData> data;
  engine::Ref<NInteractionControllerBase> interactionController;
  bool useAutoSorting = true;
  /// The depth that sorts as order 0.
  float fakeOffset = 0;
  bool isTutorial = false;

  int Id() const;

  /// Orders the sorting groups on and below it by depth: ten orders to a unit, the nearer the higher.
  void Sort();
  void SetAutoSorting(bool sorts) { useAutoSorting = sorts; }

  /// On the template. Also takes one of each consumable item, unless the scene has since its last reseed.
  engine::Ref<NActivityController> GenerateInstance(engine::Ref<engine::Transform> parent);

  /// For an editor in which it is selected: sorts, and marks the depth of `fakeOffset`.
  void DrawGizmos();

 protected:
  void OnCreate() override;

 private:
  void TakeConsumables();
};
